// The terminal device on POSIX systems, on a pseudo-terminal: raw mode, bytes in and out with a
// time limit, the size and its change, a terminal that goes away, plain pipes, and writes past
// the file-size limit.
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "device/terminal_device.h"
#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/pseudo_terminal.h"
#include "terminal/console.h"

namespace torvin {
namespace {

class TerminalDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize size{20, 60, 0, 0};
    ASSERT_EQ(openpty(&terminal_, &program_, nullptr, nullptr, &size), 0);
  }
  void TearDown() override {
    if (program_ >= 0) close(program_);
    if (terminal_ >= 0) close(terminal_);
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  termios settings() const {
    termios now{};
    tcgetattr(program_, &now);
    return now;
  }
  // Reads until `count` bytes have come or a read brings no input.
  static std::string readBytes(TerminalDevice& device, std::size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
      const DeviceRead read = device.read(2000);
      if (read.event != DeviceEvent::Input) break;
      bytes += read.bytes;
    }
    return bytes;
  }

  int terminal_ = -1;
  int program_ = -1;
};

TEST_F(TerminalDeviceTest, RawModeWhileOnAndTheSettingsFoundOtherwiseAndAfter) {
  const termios found = settings();
  ASSERT_TRUE(found.c_lflag & ICANON);
  {
    auto device = openDevice(program_, program_);
    ASSERT_TRUE(device->isTerminal());
    device->setRawMode(true);
    EXPECT_FALSE(settings().c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(settings().c_iflag & ICRNL);  // Enter arrives as 13
    EXPECT_TRUE(settings().c_lflag & ISIG);    // Ctrl+C and Ctrl+Z still signal
    EXPECT_TRUE(settings().c_oflag & OPOST);   // a line feed still starts the next line
    device->setRawMode(false);
    EXPECT_TRUE(settings().c_lflag & ICANON);
    device->setRawMode(true);
  }
  EXPECT_TRUE(settings().c_lflag & (ICANON | ECHO));
  EXPECT_TRUE(settings().c_iflag & ICRNL);
}

// The screens going to a file or a pipe (torvin > screens.txt), the keys typed at the terminal:
// they come raw as on a terminal, Enter as 13, so the menus can be chosen, and a typed line is
// edited as on screen; the settings found come back after.
TEST_F(TerminalDeviceTest, KeysTypedAtATerminalComeRawWhenTheScreensGoElsewhere) {
  int screens[2];
  ASSERT_EQ(pipe(screens), 0);
  {
    auto console = Console::open(openDevice(program_, screens[1]));
    EXPECT_FALSE(settings().c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(settings().c_iflag & ICRNL);
    EXPECT_TRUE(settings().c_lflag & ISIG);
    type("\r");
    EXPECT_EQ(console->readKey(), '\r');
    type("maxz\x7f\x7fze.mz\r");
    LineHistory names;
    EXPECT_EQ(console->readLine(names, kMaxLineLength), "maze.mz");
  }
  EXPECT_TRUE(settings().c_lflag & ICANON);
  EXPECT_TRUE(settings().c_iflag & ICRNL);
  close(screens[0]);
  close(screens[1]);
}

TEST_F(TerminalDeviceTest, BytesAsTypedWithinTheTimeAndOutAsWritten) {
  auto device = openDevice(program_, program_);
  device->setRawMode(true);
  EXPECT_EQ(device->read(0).event, DeviceEvent::TimedOut);
  type("ab\x1b[A\r");
  EXPECT_EQ(readBytes(*device, 6), "ab\x1b[A\r");
  EXPECT_EQ(device->write("ok"), 2u);
  char shown[2] = {};
  ASSERT_EQ(read(terminal_, shown, 2), 2);
  EXPECT_EQ(std::string(shown, 2), "ok");
}

TEST_F(TerminalDeviceTest, TheSizeAndItsChange) {
  auto device = openDevice(program_, program_);
  while (device->read(0).event == DeviceEvent::Resize) {
  }  // a change noted before this test is not this one
  EXPECT_EQ(device->size(), (TerminalSize{60, 20}));
  winsize larger{24, 80, 0, 0};
  ASSERT_EQ(ioctl(terminal_, TIOCSWINSZ, &larger), 0);
  pthread_kill(pthread_self(), SIGWINCH);  // the terminal is not this process's own
  EXPECT_EQ(device->read(2000).event, DeviceEvent::Resize);
  EXPECT_EQ(device->size(), (TerminalSize{80, 24}));
}

// A key pressed as the window is resized may be waiting when the signal comes: it was typed
// before the change, so it is read first.
TEST_F(TerminalDeviceTest, KeysWaitingWhenTheSizeChangesComeBeforeTheChange) {
  auto device = openDevice(program_, program_);
  device->setRawMode(true);
  while (device->read(0).event == DeviceEvent::Resize) {
  }
  type("\x1b");
  pollfd waiting{program_, POLLIN, 0};
  ASSERT_EQ(poll(&waiting, 1, 2000), 1);
  pthread_kill(pthread_self(), SIGWINCH);
  const DeviceRead first = device->read(2000);
  EXPECT_EQ(first.event, DeviceEvent::Input);
  EXPECT_EQ(first.bytes, "\x1b");
  EXPECT_EQ(device->read(2000).event, DeviceEvent::Resize);
}

// A continue that the program did not make itself (after SIGSTOP) is told once. The
// pseudo-terminal is no controlling terminal here, so the process is in its foreground.
TEST_F(TerminalDeviceTest, AContinueFromOutsideIsToldOnce) {
  auto device = openDevice(program_, program_);
  device->setRawMode(true);
  EXPECT_EQ(device->read(0).event, DeviceEvent::TimedOut);
  pthread_kill(pthread_self(), SIGCONT);
  EXPECT_EQ(device->read(2000).event, DeviceEvent::Continued);
  EXPECT_EQ(device->read(0).event, DeviceEvent::TimedOut);
}

TEST_F(TerminalDeviceTest, ATerminalThatGoesAwayEndsTheInput) {
  auto device = openDevice(program_, program_);
  close(terminal_);
  terminal_ = -1;
  EXPECT_EQ(device->read(2000).event, DeviceEvent::InputEnded);
}

TEST_F(TerminalDeviceTest, TheProbeOnARealTerminalKeepsTheKeysTypedMeanwhile) {
  std::thread terminal([this] {
    std::string seen;
    char byte = 0;
    while (seen.find("\x1b[6n") == std::string::npos && read(terminal_, &byte, 1) == 1)
      seen.push_back(byte);
    type("q\x1b[2;3R\x1b[A");
  });
  auto console = Console::open(openDevice(program_, program_));
  terminal.join();
  EXPECT_EQ(console->rendition(), Rendition::Utf8Wide);
  EXPECT_EQ(console->readKey(), 'q');
  EXPECT_EQ(console->readKey(), -32);
  EXPECT_EQ(console->readKey(), 72);
}

TEST(PlainDescriptorsTest, APipeGivesBytesThenItsEndAndHasNoSize) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  auto device = openDevice(pipeEnds[0], STDOUT_FILENO);
  EXPECT_FALSE(device->isTerminal());
  EXPECT_EQ(device->size(), std::nullopt);
  EXPECT_EQ(device->read(0).event, DeviceEvent::TimedOut);
  ASSERT_EQ(write(pipeEnds[1], "x\n", 2), 2);
  close(pipeEnds[1]);
  const DeviceRead read = device->read(2000);
  EXPECT_EQ(read.event, DeviceEvent::Input);
  EXPECT_EQ(read.bytes, "x\n");
  EXPECT_EQ(device->read(2000).event, DeviceEvent::InputEnded);
  close(pipeEnds[0]);
}

// "EFBIG" when a one-byte write to a new file fails as a full file's does.
std::string errorOfAWriteToAFile() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return "no file";
  const bool tooLarge = write(fileno(file), "x", 1) < 0 && errno == EFBIG;
  std::fclose(file);
  return tooLarge ? "EFBIG" : "written";
}

// A write past the file-size limit fails instead of ending the process, while the device is
// open and after it is closed, when a changed maze is still to be kept.
TEST(PlainDescriptorsTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProcess) {
  const std::string outcome = testing::inChildProcess([] {
    if (!testing::limitFileSize(0)) return std::string("no file-size limit");
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::string("no pipe");
    std::string errors;
    {
      auto device = openDevice(pipeEnds[0], pipeEnds[1]);
      errors = errorOfAWriteToAFile();
    }
    return errors + " " + errorOfAWriteToAFile();
  });
  EXPECT_EQ(outcome, "EFBIG EFBIG");
}

}  // namespace
}  // namespace torvin
