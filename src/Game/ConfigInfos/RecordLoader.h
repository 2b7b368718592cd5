#pragma once

#include <map>

#include "Game/ConfigInfos/Configuration.h"
#include "Game/ConfigInfos/RecordReader.h"

namespace dizerod {

// Reads the files of the configuration one after another, and remembers where each record was written.
class RecordLoader {
 public:
  using InfoPointer = std::shared_ptr<const BaseConfigInfo>;

  explicit RecordLoader(Configuration::ReadFile readFile) : readFile(std::move(readFile)) {}

  ConfigInfoList Load(const std::string& file, InfoPointer (*make)(RecordReader&));
  // For a mistake that shows only beside records that were read later.
  [[noreturn]] void Fail(const BaseConfigInfo& info, const std::string& field,
                         const std::string& problem) const;

 private:
  Configuration::ReadFile readFile;
  RecordReader::Known known;
  std::map<const BaseConfigInfo*, std::string> names;
};

}  // namespace dizerod
