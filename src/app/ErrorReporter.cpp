// The program's error reporter: knows which window procedure is running, for its messages.
#include "app/ErrorReporter.h"

#include <algorithm>

namespace tilebloom::app {
namespace {

// Returns an empty view for an empty or all-space name, so a blank procedure name is stored as "".
std::string_view WithoutTrailingSpaces(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

void ErrorReporter::SetUp() {
  // Indexed by Message. None of them can arise in this game: it keeps no data files.
  messages_ = {
      "%Procedure could not open its file.",
      "%Procedure could not find the record it asked for.",
  };
  entries_.clear();
}

void ErrorReporter::TearDown() {
  messages_.clear();
  entries_.clear();
}

void ErrorReporter::PushProcedureName(std::string_view name) {
  // Each entry is tagged with the calling thread, so threads that share one reporter keep separate
  // name stacks in one vector. Pushing the same name twice stores it twice.
  entries_.push_back({std::this_thread::get_id(), std::string(WithoutTrailingSpaces(name))});
}

void ErrorReporter::PopProcedureName() {
  const auto mine = [](const Entry& entry) { return entry.thread == std::this_thread::get_id(); };
  const auto newest = std::find_if(entries_.rbegin(), entries_.rend(), mine);
  // std::next(newest).base() gives the forward iterator to the same element; base() alone would
  // point one past it.
  if (newest != entries_.rend()) entries_.erase(std::next(newest).base());
}

std::string ErrorReporter::CurrentProcedure() const {
  const auto mine = [](const Entry& entry) { return entry.thread == std::this_thread::get_id(); };
  const auto newest = std::find_if(entries_.rbegin(), entries_.rend(), mine);
  // Returns a copy, so the text stays valid after a later pop.
  return newest == entries_.rend() ? std::string{} : newest->name;
}

std::string ErrorReporter::Text(Message message) const {
  const auto index = static_cast<std::size_t>(message);
  // Values past the table, and any call before SetUp or after TearDown, yield an empty string.
  if (index >= messages_.size()) return {};
  std::string text = messages_[index];
  const std::string_view placeholder = "%Procedure";
  // Only the first "%Procedure" is replaced. With no current name it becomes empty, e.g. " could
  // not open its file."
  if (const auto at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), CurrentProcedure());
  }
  return text;
}

}  // namespace tilebloom::app
