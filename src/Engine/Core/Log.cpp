/*
 * Hands each line to one shared sink, at first the console printer, until Redirect swaps it.
 * Nested redirections must be undone newest first, since each puts back the sink it found.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace dizerod::Log {
namespace {

void Print(Level level, std::string_view line) {
  const char* prefix = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
  // The precision bounds the read, as a string_view need not end in a null.
  std::fprintf(level == Level::Message ? stdout : stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()),
               line.data());
}

Sink& CurrentSink() {
  static Sink sink = Print;
  return sink;
}

}  // namespace

void Message(std::string_view line) {
  CurrentSink()(Level::Message, line);
}

void Warning(std::string_view line) {
  CurrentSink()(Level::Warning, line);
}

void Error(std::string_view line) {
  CurrentSink()(Level::Error, line);
}

Undoer Redirect(Sink sink) {
  return Undoer([previous = std::exchange(CurrentSink(), std::move(sink))] { CurrentSink() = previous; });
}

}  // namespace dizerod::Log
