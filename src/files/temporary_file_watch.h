// The hidden temporary file that a write fills beside its target before the file takes the
// target's name, told to a program that must remove it if it is ended meanwhile.
#pragma once

namespace torvin {

// Each step that creates a write's temporary file, or renames or removes it, runs between
// enter() and leave(). leave() is given the temporary file's path while a file has it, nullptr
// once no file has it any more. A watch that holds back whatever would remove the file (a
// signal, say) from enter() to leave() therefore always knows whether there is one to remove.
struct TemporaryFileWatch {
  void (*enter)();
  void (*leave)(const char* temporaryPath);
};

// The watch told of every write from now on; nullptr, as at the start, for none. The watch
// must outlive the writes.
void watchTemporaryFiles(const TemporaryFileWatch* watch);

// For the writers of files: a step that creates, renames or removes the temporary file starts
// with enterTemporaryStep() and ends with leaveTemporaryStep().
void enterTemporaryStep();
void leaveTemporaryStep(const char* temporaryPath);

}  // namespace torvin
