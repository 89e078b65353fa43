// The outcome of an operation that can fail: its value, or why it failed in the user's words.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace torvin {

// Why an operation failed, worded for the screen, e.g. "File not found", "Permission denied" or
// "Not a maze file (body ends too early)"; shown as "  Error! <reason>!" or behind a colon.
struct Failure {
  std::string reason;
};

// The operation's value or its Failure. Result<> is for operations with nothing to give back:
// `return {};` is success.
template <typename Value = std::monostate>
class [[nodiscard]] Result {
 public:
  Result() requires(std::is_same_v<Value, std::monostate>) = default;
  // Implicit both ways, so that a function returns its value or a Failure as it is.
  Result(Value value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return outcome_.index() == 0; }
  // The value only when ok(), the failure only when not; the other way round they throw
  // std::bad_variant_access.
  const Value& value() const& { return std::get<0>(outcome_); }
  Value&& value() && { return std::get<0>(std::move(outcome_)); }
  const Failure& failure() const { return std::get<1>(outcome_); }
  const std::string& reason() const { return failure().reason; }

 private:
  std::variant<Value, Failure> outcome_;
};

}  // namespace torvin
