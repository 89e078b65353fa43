// A terminal played by a test: input and events scripted, every byte written kept.
#include "support/scripted_terminal.h"

#include <algorithm>

#include "terminal/cursor_report.h"

namespace torvin::testing {

// The device a console owns; the scripted terminal it plays on belongs to the test.
class ScriptedDevice final : public TerminalDevice {
 public:
  explicit ScriptedDevice(ScriptedTerminal& terminal) : terminal_(terminal) {}

  bool isTerminal() const override { return terminal_.isTerminal_; }
  bool showsCodePage949() const override { return terminal_.codePage949_; }
  void setRawMode(bool on) override { terminal_.raw_ = on; }
  DeviceRead read(int milliseconds) override { return terminal_.read(milliseconds); }
  std::size_t write(std::string_view bytes) override { return terminal_.write(bytes); }
  std::optional<TerminalSize> size() const override {
    // Plain input has no size, so resize() and setSize() change what a console sees here only when
    // the terminal was built with isTerminal.
    if (!terminal_.isTerminal_) return std::nullopt;
    return terminal_.size_;
  }
  int suspend() override {
    terminal_.suspensions_.push_back(terminal_.shown_.size());
    // Sticky over several stops: one stop in raw mode keeps this true, whereas inBackground_ below
    // is set afresh by each stop.
    terminal_.rawWhileStopped_ = terminal_.rawWhileStopped_ || terminal_.raw_;
    terminal_.inBackground_ = terminal_.endingSignalWhileStopped_ != 0;
    return terminal_.endingSignalWhileStopped_;
  }
  bool answerQueries(bool on) override {
    // Plain input never turns answering on, so write() ignores a cursor query there even if an
    // answer was scripted.
    terminal_.answering_ = on && terminal_.isTerminal_;
    return terminal_.isTerminal_;
  }
  void readMouse(bool on) override { terminal_.readsMouse_ = on; }
  void tabCompletes(bool on) override { terminal_.tabCompletes_ = on; }
  bool beginClosing() override { return !terminal_.inBackground_; }

 private:
  ScriptedTerminal& terminal_;
};

ScriptedTerminal::ScriptedTerminal(std::string_view keys, bool isTerminal)
    : isTerminal_(isTerminal) {
  type(keys);
}

void ScriptedTerminal::type(std::string_view keys) {
  // An Input step must hold at least one byte: read() would hand out an empty step as input and
  // still count it in bytesRead_.
  if (!keys.empty()) steps_.push_back({DeviceEvent::Input, std::string(keys), {}, 0});
}

void ScriptedTerminal::pause() {
  steps_.push_back({DeviceEvent::TimedOut, "", {}, 0});
}

void ScriptedTerminal::resize(TerminalSize size) {
  steps_.push_back({DeviceEvent::Resize, "", size, 0});
}

void ScriptedTerminal::endBySignal(int signal) {
  steps_.push_back({DeviceEvent::Terminate, "", {}, signal});
}

void ScriptedTerminal::requestSuspend(int endingSignal) {
  steps_.push_back({DeviceEvent::Suspend, "", {}, endingSignal});
}

void ScriptedTerminal::stopAndContinue() {
  steps_.push_back({DeviceEvent::Continued, "", {}, 0});
}

std::unique_ptr<TerminalDevice> ScriptedTerminal::device() {
  return std::make_unique<ScriptedDevice>(*this);
}

DeviceRead ScriptedTerminal::read(int milliseconds) {
  DeviceRead read;
  // Only a pause met by a wait without limit goes round again; every other step returns from the
  // switch.
  while (!steps_.empty()) {
    Step& step = steps_.front();
    read.event = step.event;
    switch (step.event) {
      case DeviceEvent::Input:
        // One byte per read: "ab" gives "a" and leaves "b" at the front, and the step goes once
        // its last byte is taken.
        read.bytes = step.keys.substr(0, 1);
        step.keys.erase(0, 1);
        if (step.keys.empty()) steps_.pop_front();
        ++bytesRead_;
        tabCompletesAtReads_ += tabCompletes_ ? '1' : '0';
        return read;
      case DeviceEvent::TimedOut:
        steps_.pop_front();
        if (milliseconds >= 0) return read;
        break;  // a wait without limit goes on
      case DeviceEvent::Resize:
        size_ = step.size;
        steps_.pop_front();
        return read;
      case DeviceEvent::Terminate:
        read.signal = step.signal;  // stays: the signal has come
        return read;
      case DeviceEvent::Suspend:
        // Kept before the step is popped, because suspend() takes the signal from here when the
        // console calls it afterwards.
        endingSignalWhileStopped_ = step.signal;
        steps_.pop_front();
        return read;
      case DeviceEvent::Continued:
        // The mode changes without a setRawMode() call, so raw() stays false until the console
        // turns raw mode on again.
        raw_ = false;
        steps_.pop_front();
        return read;
      default:
        steps_.pop_front();
        return read;
    }
  }
  // Set anew, since a skipped pause may have left TimedOut in it.
  read.event = DeviceEvent::InputEnded;
  return read;
}

// The answer to a cursor-position query comes before anything typed later.
std::size_t ScriptedTerminal::write(std::string_view bytes) {
  const std::size_t taken = std::min(bytes.size(), writeLimit_);
  shown_.append(bytes.substr(0, taken));
  // The query must lie whole within the bytes taken by one write; split by writeLimit_, it goes
  // unanswered.
  if (answering_ && bytes.substr(0, taken).find(kCursorQuery) != std::string_view::npos) {
    // Pushed to the front first, so it ends up behind the answer: reads give the answer's bytes,
    // then a timeout, then the keys scripted earlier. With no answer, the timeout comes at once.
    steps_.push_front({DeviceEvent::TimedOut, "", {}, 0});
    if (cursorAnswer_ && !cursorAnswer_->empty()) {
      steps_.push_front({DeviceEvent::Input, *cursorAnswer_, {}, 0});
    }
  }
  return taken;
}

}  // namespace torvin::testing
