#include "KivDebug/DbgFields.h"

#include <fmt/core.h>

#include <sstream>

namespace dizerod {
namespace {

// The whole text, apart from blanks around it. A comma is as good as a point.
template <class T>
std::optional<T> Parse(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  std::istringstream stream(text);
  T number{};
  if (char rest = 0; !(stream >> number) || stream >> rest) return std::nullopt;
  return number;
}

template <class T>
std::string Format(T number) {
  if constexpr (std::is_integral_v<T>) {
    return std::to_string(number);
  } else {
    return fmt::format("{:.3f}", number);
  }
}

template <class T>
T Stepped(T number, int direction) {
  if constexpr (std::is_integral_v<T>) {
    const T end = direction > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return number == end ? number : number + direction;
  } else {
    return number + 0.1f * static_cast<float>(direction);
  }
}

}  // namespace

void DbgFieldString::Setup(const DebugValue<std::string>& property) const {
  inputField->SetTextWithoutNotify(property.get());
  inputField->onValueChanged = property.set;
}

template <class T>
void DbgFieldNumber::Setup(const DebugValue<T>& property) const {
  // The row's own value: a property need not read back what was written to it.
  const auto value = std::make_shared<T>(property.get());
  inputField->SetTextWithoutNotify(Format(*value));
  inputField->onValueChanged = [value, property](const std::string& text) {
    if (const std::optional<T> typed = Parse<T>(text)) property.set(*value = *typed);
  };
  const auto step = [this, value, property](int direction) {
    property.set(*value = Stepped(*value, direction));
    inputField->SetTextWithoutNotify(Format(*value));
  };
  addButton->onClick = [step] { step(1); };
  subButton->onClick = [step] { step(-1); };
}

template void DbgFieldNumber::Setup(const DebugValue<int>&) const;
template void DbgFieldNumber::Setup(const DebugValue<std::int64_t>&) const;
template void DbgFieldNumber::Setup(const DebugValue<float>&) const;

void DbgFieldStringOption::Setup(const DebugValue<std::string>& value, const Debugger::Options& list) {
  property = value;
  options = list;
  nextButton->onClick = [this] { SetValue(optionIndex + 1); };
  previousButton->onClick = [this] { SetValue(optionIndex - 1); };

  // As wide as the widest name, so that the buttons stay under the finger.
  float& width = optionText->GetNode().size.x;
  for (const std::string& name : options.names) width = std::max(width, optionText->PreferredSize(name).x);

  const auto current = std::find(options.values.begin(), options.values.end(), property.get());
  SetValue(current == options.values.end() ? 0 : static_cast<int>(current - options.values.begin()));
}

void DbgFieldStringOption::SetValue(int index) {
  const auto count = static_cast<int>(options.values.size());
  optionIndex = (index + count) % count;
  optionText->SetText(options.names.at(optionIndex));
  property.set(options.values[optionIndex]);
}

}  // namespace dizerod
