// The program's error reporter: knows which window procedure is running, for its messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tilebloom::app {

class ErrorReporter {
 public:
  struct Entry {
    std::thread::id thread;
    std::string name;
  };
  enum class Message { FileNotOpened, RecordNotFound };

  // Loads the message table and starts an empty procedure-name list.
  void SetUp();
  // Releases both again.
  void TearDown();

  // Notes `name`, trailing spaces removed, for the running thread.
  void PushProcedureName(std::string_view name);
  // Forgets the running thread's newest name; nothing happens when it has none.
  void PopProcedureName();

  // The running thread's newest procedure name, or "" when there is none.
  std::string CurrentProcedure() const;
  // A standard message with "%Procedure" filled in.
  std::string Text(Message message) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<std::string> messages_;
  std::vector<Entry> entries_;
};

}  // namespace tilebloom::app
