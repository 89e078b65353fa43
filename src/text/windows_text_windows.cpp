// Text between the Windows wide-character calls and the program's own bytes.
#include <windows.h>

#include "text/rendition.h"
#include "text/windows_text.h"

namespace torvin {
namespace {

// Converts between UTF-16 and the console's output code page if that is kKoreanCodePage, else
// UTF-8. Each conversion asks for the code page anew, so bytes made before a change of it may not
// convert back after.
UINT programCodePage() {
  return GetConsoleOutputCP() == kKoreanCodePage ? kKoreanCodePage : CP_UTF8;
}

}  // namespace

std::string narrowText(std::wstring_view wide) {
  if (wide.empty()) return {};
  const UINT codePage = programCodePage();
  const int size = static_cast<int>(wide.size());
  // With no buffer this call only measures; the explicit size keeps a terminating null out of the
  // count.
  const int length =
      WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

std::wstring wideText(std::string_view narrow) {
  if (narrow.empty()) return {};
  const UINT codePage = programCodePage();
  const int size = static_cast<int>(narrow.size());
  // Counts wide units, not bytes: "가" in UTF-8 is 3 bytes but gives 1.
  const int length = MultiByteToWideChar(codePage, 0, narrow.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, narrow.data(), size, wide.data(), length);
  return wide;
}

std::vector<std::string> wideCommandLineArguments() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // Index 0 is the program's name; a failed split yields an empty list.
  for (int i = 1; wide != nullptr && i < count; ++i)
    arguments.push_back(narrowText(wide[i]));
  // One block holds the pointers and their strings, so it is freed only after the loop has
  // converted them.
  LocalFree(wide);
  return arguments;
}

}  // namespace torvin
