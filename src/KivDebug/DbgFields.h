#pragma once

#include "Engine/Graphics/Text.h"
#include "Engine/UI/Controls.h"
#include "KivDebug/Debugger.h"

// The rows of a category block. Each writes every change straight into its panel.
namespace dizerod {

struct DbgField : Script {
  Text* title = nullptr;
};

struct DbgFieldButton : DbgField {
  Button* button = nullptr;

  void Setup(DebugCommand command) const { button->onClick = std::move(command); }
};

struct DbgFieldString : DbgField {
  TextInput* inputField = nullptr;

  void Setup(const DebugValue<std::string>& property) const;
};

// For 32-bit and 64-bit whole numbers and for floats.
struct DbgFieldNumber : DbgField {
  TextInput* inputField = nullptr;
  Button* addButton = nullptr;
  Button* subButton = nullptr;

  template <class T>
  void Setup(const DebugValue<T>& property) const;
};

class DbgFieldStringOption : public DbgField {
 public:
  Text* optionText = nullptr;
  Button* nextButton = nullptr;
  Button* previousButton = nullptr;

  // Writes the option that it shows at once.
  void Setup(const DebugValue<std::string>& value, const Debugger::Options& list);

 private:
  void SetValue(int index);

  DebugValue<std::string> property;
  Debugger::Options options;
  int optionIndex = 0;
};

}  // namespace dizerod
