#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// Why a platform operation failed. Callers branch on the code; the message is for logs.
enum class ErrorCode {
  NotFound,     // the file or key does not exist
  InvalidName,  // a name that would leave the data folder, or is empty
  Io,           // the operating system refused (no space, no access, device error)
  Parse,        // the content exists but is not in the expected form
  Unavailable,  // the device cannot tell (e.g. no region configured)
};

struct Error {
  ErrorCode code = ErrorCode::Io;
  std::string message;
};

// The outcome of an operation that can fail for expected reasons: a value or an Error.
// Reading value() of a failed result is a programming error (asserted).
template <class T>
class [[nodiscard]] Result {
 public:
  template <class U = T>
  requires(std::is_convertible_v<U&&, T> && !std::is_same_v<std::decay_t<U>, Error> &&
           !std::is_same_v<std::decay_t<U>, Result>) Result(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}            // NOLINT: implicit
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }
  T value_or(T fallback) const { return ok() ? std::get<0>(state_) : std::move(fallback); }

  const Error& error() const {
    assert(!ok());
    return std::get<1>(state_);
  }

 private:
  std::variant<T, Error> state_;
};

// The outcome of an operation that returns nothing but can fail.
class [[nodiscard]] Status {
 public:
  Status() = default;                                // success
  Status(Error error) : error_(std::move(error)) {}  // NOLINT: implicit

  static Status Ok() { return {}; }

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Error& error() const {
    assert(!ok());
    return *error_;
  }

 private:
  std::optional<Error> error_;
};

inline const char* ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::NotFound:
      return "not found";
    case ErrorCode::InvalidName:
      return "invalid name";
    case ErrorCode::Io:
      return "i/o error";
    case ErrorCode::Parse:
      return "parse error";
    case ErrorCode::Unavailable:
      return "unavailable";
  }
  return "unknown";
}

}  // namespace platform
