// The tool's console events on Windows: Ctrl+C, Ctrl+Break and a closed console remove the
// temporary file of a write in progress before the default handler ends the tool.
#include <windows.h>

#include <string>

#include "files/temporary_file_watch.h"
#include "mazetool/tool_signals.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

// The handler runs on a thread of its own: the lock keeps it out of each step of a write.
CRITICAL_SECTION gStepLock;
std::wstring gTemporaryPath;

void enterStep() {
  EnterCriticalSection(&gStepLock);
}

void leaveStep(const char* temporaryPath) {
  gTemporaryPath = temporaryPath == nullptr ? std::wstring() : wideText(temporaryPath);
  LeaveCriticalSection(&gStepLock);
}

const TemporaryFileWatch kWatch{enterStep, leaveStep};

// The lock stays held: no later step of the write names a file before the process ends.
// The file is open and shared for deletion, so it goes when its handle is closed at the end.
BOOL WINAPI removeTemporaryOnEvent(DWORD /*event*/) {
  EnterCriticalSection(&gStepLock);
  if (!gTemporaryPath.empty()) DeleteFileW(gTemporaryPath.c_str());
  return FALSE;  // on to the default handler, which ends the process
}

}  // namespace

void meetEndingSignals() {
  InitializeCriticalSection(&gStepLock);
  watchTemporaryFiles(&kWatch);
  SetConsoleCtrlHandler(removeTemporaryOnEvent, TRUE);
}

}  // namespace torvin
