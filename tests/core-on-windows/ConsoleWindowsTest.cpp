// SPDX-License-Identifier: GPL-3.0-or-later
// quorix-loadout.exe as a console shows it: started in a console of its own (a pseudo-console,
// which runs without a display), its words are read back from the console's screen, character
// by character; a name in Cyrillic and German letters shows as the user typed it, whatever the
// console's code page. Redirected to a file, the same words arrive as UTF-8 bytes.
//   windows_console QUORIX_LOADOUT_EXE
// This program is also what runs inside the console: "--inside RESULT PROGRAM ARGS..." starts
// PROGRAM there and writes the screen's rows, in UTF-8, to RESULT.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "tests/support/TempDir.h"

namespace {

// Not in MinGW's headers yet; as Windows' own SDK has them.
using PseudoConsole = void*;
constexpr DWORD_PTR PseudoConsoleAttribute = 0x00020016;  // PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE
using CreatePseudoConsoleCall = HRESULT(WINAPI*)(COORD, HANDLE, HANDLE, DWORD, PseudoConsole*);
using ClosePseudoConsoleCall = void(WINAPI*)(PseudoConsole);

std::wstring program;  // quorix-loadout.exe

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string text(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                   '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
  return text;
}

// A command line that CommandLineToArgvW splits back into `words`; none of ours holds a quote.
std::wstring CommandLine(const std::vector<std::wstring>& words) {
  std::wstring line;
  for (const std::wstring& word : words) line += (line.empty() ? L"\"" : L" \"") + word + L"\"";
  return line;
}

// Starts `words` with these standard handles, inherited, and waits for its end; its exit code,
// or -1 when it could not start.
int RunWith(const std::vector<std::wstring>& words, HANDLE output, HANDLE error,
            const std::wstring& folder) {
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = output;
  start.hStdError = error;
  PROCESS_INFORMATION process{};
  std::wstring line = CommandLine(words);
  if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                       &start, &process) == FALSE)
    return -1;
  ::WaitForSingleObject(process.hProcess, 60000);
  DWORD code = 0;
  ::GetExitCodeProcess(process.hProcess, &code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

// Inside the console: the program's words go to the console's screen, which is read back.
int Inside(int argc, wchar_t** argv) {
  const std::wstring result = argv[2];
  std::vector<std::wstring> words(argv + 3, argv + argc);
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE screen =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return 100;
  wchar_t folder[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, folder);
  const int code = RunWith(words, screen, screen, folder);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (::GetConsoleScreenBufferInfo(screen, &info) == FALSE) return 101;
  std::ofstream out(std::filesystem::path(result), std::ios::binary);
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()),
                                  COORD{0, row}, &read);
    line.resize(read);
    line.erase(line.find_last_not_of(L' ') + 1);
    out << Narrow(line) << '\n';
  }
  return code;
}

struct Shown {
  int Exit = -1;
  std::string Rows;  // the screen's rows up to the cursor's, each ended by "\n"
};

// Starts this program inside a new pseudo-console, and it `words` there. The console's own
// output, its screen as terminal sequences, is drained meanwhile, or the console would stall.
Shown OnConsole(const std::vector<std::wstring>& words, const std::string& folder) {
  const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  const auto create = reinterpret_cast<CreatePseudoConsoleCall>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "CreatePseudoConsole")));
  const auto close = reinterpret_cast<ClosePseudoConsoleCall>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "ClosePseudoConsole")));
  if (create == nullptr || close == nullptr) return {};
  HANDLE keysRead, keysWrite, screenRead, screenWrite;
  if (::CreatePipe(&keysRead, &keysWrite, nullptr, 0) == FALSE ||
      ::CreatePipe(&screenRead, &screenWrite, nullptr, 0) == FALSE)
    return {};
  PseudoConsole console = nullptr;
  if (create(COORD{120, 40}, keysRead, screenWrite, 0, &console) != S_OK) return {};
  std::thread drain([screenRead] {
    char bytes[4096];
    DWORD read = 0;
    while (::ReadFile(screenRead, bytes, sizeof bytes, &read, nullptr) != FALSE && read > 0) {
    }
  });

  SIZE_T size = 0;
  ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<char> list(size);
  auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.data());
  ::InitializeProcThreadAttributeList(attributes, 1, 0, &size);
  ::UpdateProcThreadAttribute(attributes, 0, PseudoConsoleAttribute, console, sizeof console,
                              nullptr, nullptr);
  STARTUPINFOEXW start{};
  start.StartupInfo.cb = sizeof start;
  start.lpAttributeList = attributes;
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring result = Wide(folder) + L"\\screen.txt";
  std::vector<std::wstring> inside{self, L"--inside", result};
  inside.insert(inside.end(), words.begin(), words.end());
  std::wstring line = CommandLine(inside);
  const std::wstring where = Wide(folder);
  PROCESS_INFORMATION process{};
  Shown shown;
  if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, EXTENDED_STARTUPINFO_PRESENT,
                       nullptr, where.c_str(), &start.StartupInfo, &process) != FALSE) {
    ::WaitForSingleObject(process.hProcess, 90000);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    shown.Exit = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  ::DeleteProcThreadAttributeList(attributes);
  close(console);
  ::CloseHandle(screenWrite);
  drain.join();
  for (const HANDLE pipe : {keysRead, keysWrite, screenRead}) ::CloseHandle(pipe);
  std::ifstream rows(std::filesystem::path(result), std::ios::binary);
  std::ostringstream text;
  text << rows.rdbuf();
  shown.Rows = text.str();
  return shown;
}

// A name in three scripts' letters, as users name their copies.
const std::string Name = "\xd0\xa0\xd0\xb0\xd0\xba\xd0\xb5\xd1\x82\xd1\x8b f\xc3\xbcr \xc3\x9c.wld";

TEST(WindowsConsole, ShowsEveryLetterOfAName) {
  testsupport::TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  const Shown shown = OnConsole({program, L"dump", Wide(Name)}, folder.Path());
  EXPECT_EQ(shown.Exit, 2);
  EXPECT_NE(shown.Rows.find("quorix-loadout: " + Name + ": "), std::string::npos) << shown.Rows;
}

TEST(WindowsConsole, ShowsADumpLineByLine) {
  testsupport::TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  {
    std::ofstream file(std::filesystem::path(Wide(folder.File(Name))), std::ios::binary);
    file << std::string(1024, '\0');
  }
  const Shown shown = OnConsole({program, L"dump", Wide(Name)}, folder.Path());
  EXPECT_EQ(shown.Exit, 0);
  EXPECT_EQ(shown.Rows.substr(0, 40), "group 0  pylons 1 9\ngroup 1  pylons 2 8\n") << shown.Rows;
}

// Redirected, the same words are UTF-8 bytes, as a script or a log file takes them.
TEST(WindowsConsole, RedirectedWordsAreUtf8) {
  testsupport::TempDir folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::wstring log = Wide(folder.File("log.txt"));
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE file = ::CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const int code = RunWith({program, L"dump", Wide(Name)}, file, file, Wide(folder.Path()));
  ::CloseHandle(file);
  EXPECT_EQ(code, 2);
  std::ifstream in(std::filesystem::path(log), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str().rfind("quorix-loadout: " + Name + ": ", 0), 0u) << bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (count >= 4 && std::wstring(words[1]) == L"--inside") return Inside(count, words);
  testing::InitGoogleTest(&argc, argv);
  if (count < 2) {
    std::fprintf(stderr, "usage: windows_console QUORIX_LOADOUT_EXE\n");
    return 2;
  }
  program = words[count - 1];
  return RUN_ALL_TESTS();
}
