// Runs a program in this console and writes down the console's modes and code pages before and
// after, and how the program ended: what a user's console is left with (Windows, for tests).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Ctrl+C is the program's to handle; this process only waits for it.
BOOL WINAPI ignoreControl(DWORD) {
  return TRUE;
}

std::string consoleState() {
  DWORD input = 0;
  DWORD output = 0;
  GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &input);
  GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &output);
  char text[128];
  std::snprintf(text, sizeof text, "input-mode=%#lx output-mode=%#lx cp=%u output-cp=%u",
                static_cast<unsigned long>(input), static_cast<unsigned long>(output),
                GetConsoleCP(), GetConsoleOutputCP());
  return text;
}

}  // namespace

// console_session REPORT-FILE CODE-PAGE PROGRAM [ARGUMENT...]: CODE-PAGE 0 leaves the console's.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: console_session REPORT-FILE CODE-PAGE PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  SetConsoleCtrlHandler(ignoreControl, TRUE);
  if (const UINT codePage = static_cast<UINT>(std::atoi(argv[2])); codePage != 0) {
    SetConsoleCP(codePage);
    SetConsoleOutputCP(codePage);
  }
  std::string commandLine;
  for (int i = 3; i < argc; ++i)
    commandLine += std::string(i > 3 ? " " : "") + "\"" + argv[i] + "\"";

  const std::string before = consoleState();
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "console_session: cannot start %s\n", argv[3]);
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);

  FILE* report = std::fopen(argv[1], "wb");
  if (report == nullptr) return 2;
  std::fprintf(report, "before %s\nafter %s\nexit=%#lx\n", before.c_str(), consoleState().c_str(),
               static_cast<unsigned long>(exitCode));
  std::fclose(report);
  return 0;
}
