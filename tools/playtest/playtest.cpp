// Runs a script against the real game, without a window. The commands are in docs/playtest.md.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Engine/Host/OffscreenWindow.h"
#include "Engine/Storage/FileStorage.h"
#include "GameDriver.h"
#include "SceneSearch.h"

namespace dizerod {
namespace {

namespace fs = std::filesystem;

// One command of the flattened script. The file and number are where it was written, which may be
// an included script: Run puts them in the error message, and "load" looks for its save beside
// that file.
struct Line {
  fs::path file;
  int number;
  std::string text;
};

// The rest of the text, if it begins with that word.
std::optional<std::string> After(const std::string& word, const std::string& text) {
  // A bare word gives an empty string rather than nullopt, so callers must test the optional, not
  // the text. The space after the word keeps whole words apart: "expect no" does not match "expect
  // node x".
  if (text == word) return "";
  if (!text.starts_with(word + " ")) return std::nullopt;
  return text.substr(word.size() + 1);
}

std::ifstream Open(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw Error("can't read {}", path.string());
  return file;
}

void ReadScript(const fs::path& path, std::vector<Line>& lines) {
  std::ifstream file = Open(path);
  int number = 0;
  for (std::string text; std::getline(file, text);) {
    // Counted before anything is skipped, so blank lines and # lines keep the numbers in step with
    // the file.
    ++number;
    if (const auto included = After("run", text)) {
      // The included lines land at this point in the list, so they run in place of the "run" line.
      // The path is relative to the including script.
      ReadScript(path.parent_path() / *included, lines);
    } else if (!text.empty() && text[0] != '#') {
      lines.push_back({path, number, text});
    }
  }
}

class Playtest {
 public:
  explicit Playtest(const std::vector<std::string>& arguments) {
    // Stops before the last argument, which is the script. That also keeps each arguments[++i]
    // below in range.
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
      const std::string& option = arguments[i];
      if (option == "--dev") {
        settings.edition = Edition::Developer;
      } else if (option == "--notch") {
        settings.safeInsets = {.left = 107, .right = 107, .bottom = 48};
      } else if (option == "--seed") {
        settings.engine.seed = std::stoull(arguments[++i]);
      } else if (option == "--sound") {
        settings.sound = std::make_shared<SoundRecorder>(arguments[++i]);
        settings.engine.audioDevice = settings.sound;
      } else if (option == "--save") {
        settings.engine.storage = std::make_shared<FileStorage>(arguments[++i]);
      } else if (option != "--size" || std::sscanf(arguments[++i].c_str(), "%fx%f", &settings.outputSize.x,
                                                   &settings.outputSize.y) != 2) {
        throw Error("{}", kUsage);
      }
    }
    if (arguments.empty()) throw Error("{}", kUsage);
    ReadScript(arguments.back(), lines);
  }

  void Run() {
    if (std::any_of(lines.begin(), lines.end(), [](const Line& line) { return After("shot", line.text); })) {
      window.emplace(static_cast<int>(settings.outputSize.x), static_cast<int>(settings.outputSize.y));
      settings.engine.renderer = &window->GetRenderer();
    }
    driver.emplace(settings);
    for (size_t i = 0; i < lines.size(); ++i) {
      // Each line is checked for logged errors as soon as it has run, inside the try, so that they
      // are reported against that line.
      try {
        Execute(lines[i]);
        const bool isLast = i + 1 == lines.size();
        // Destroys the driver before the check, so errors logged during its teardown still fail
        // the last line.
        if (isLast) driver.reset();
        // Errors are left alone when the next line is "expect error", which gets the chance to
        // take them. Any that it doesn't match then fail that line, unless another "expect error"
        // follows.
        if (!errors.empty() && (isLast || !After("expect error", lines[i + 1].text)))
          throw Error("the game logged: {}", errors.front());
      } catch (const std::exception& error) {
        throw Error("{}:{}: {}: {}", lines[i].file.string(), lines[i].number, lines[i].text, error.what());
      }
    }
  }

 private:
  static constexpr char kUsage[] =
      "usage: playtest [--seed N] [--size WxH] [--notch] [--save FILE] [--sound FILE] [--dev] SCRIPT";

  void Execute(const Line& line) {
    using Argument = const std::string&;
    // The first match wins, so "fly away" must come before "fly", which would otherwise take
    // "away" as its seconds and fail in std::stof.
    const std::pair<const char*, std::function<void(Argument)>> commands[] = {
        {"tap", [&](Argument target) { driver->Tap(target); }},
        {"type", [&](Argument text) { driver->Type(text); }},
        {"back", [&](Argument) { driver->Back(); }},
        {"wait", [&](Argument seconds) { driver->Wait(std::stof(seconds)); }},
        {"relaunch", [&](Argument) { driver->Relaunch(); }},
        {"load", [&](Argument file) { Load(line.file.parent_path() / file); }},
        {"expect screen", [&](Argument type) { driver->ExpectScreen(type); }},
        {"expect text", [&](Argument text) { driver->ExpectText(text); }},
        {"expect node",
         [&](Argument path) { driver->WaitUntil([&] { return !SceneSearch::Find(path).empty(); }, path); }},
        {"expect no",
         [&](Argument path) {
           driver->WaitUntil([&] { return SceneSearch::Find(path).empty(); }, path + " to go");
         }},
        {"expect error",
         [&](Argument text) { driver->WaitUntil([&] { return TakeError(text); }, "that error"); }},
        {"fly away", [&](Argument) { driver->Fly(Autopilot::Style::AvoidEverything); }},
        {"fly",
         [&](Argument seconds) {
           // A bare "fly" arrives as an empty string, which std::stof would reject.
           if (seconds.empty()) {
             driver->Fly();
           } else {
             driver->Fly(Autopilot::Style::Play, std::stof(seconds));
           }
         }},
        {"monkey", [&](Argument frames) { driver->Monkey(std::stoi(frames)); }},
        {"seed", [&](Argument seed) { driver->Reseed(std::stoull(seed)); }},
        {"show rewards", [&](Argument) { driver->ShowFullestRewards(); }},
        {"shot",
         [&](Argument file) { window->GetRenderer().SavePng(driver->GetEngine().display.List(), file); }},
    };
    for (const auto& [name, command] : commands) {
      if (const auto argument = After(name, line.text)) return command(*argument);
    }
    throw Error("there is no such command");
  }

  void Load(const fs::path& save) {
    std::ifstream file = Open(save);
    // The save must be written before the relaunch, or the game would restart without it.
    settings.engine.storage->Write({std::istreambuf_iterator<char>(file), {}});
    driver->Relaunch();
  }

  // Removes every error containing the text, so a match can't fail a later line. As a WaitUntil
  // condition it changes the list when it succeeds.
  bool TakeError(const std::string& text) {
    return std::erase_if(errors, [&text](const std::string& error) {
             return error.find(text) != std::string::npos;
           }) > 0;
  }

  GameDriver::Settings settings;
  std::vector<Line> lines;
  std::vector<std::string> errors;
  // Declared after errors, which the callback fills, and before driver. Members are destroyed in
  // reverse, so the list outlives both.
  Undoer logRedirect = Log::Redirect([this](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) errors.emplace_back(text);
  });
  // Filled only if the script has a "shot" line, which uses it unchecked. It must stay above
  // driver, whose settings point to its renderer.
  std::optional<OffscreenWindow> window;
  std::optional<GameDriver> driver;
};

}  // namespace
}  // namespace dizerod

int main(int argc, char** argv) {
  try {
    dizerod::Playtest({argv + 1, argv + argc}).Run();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
