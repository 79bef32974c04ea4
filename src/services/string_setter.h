#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavorin {

// A sink that receives one 8-bit text (UTF-8 unless the producer says otherwise).
// The window manager's text services deliver their results through these sinks.
class IStringSetter {
  public:
    virtual ~IStringSetter() = default;
    // Replaces the sink's text by the `length` bytes at `text`.
    virtual void SetString(const char* text, std::size_t length) = 0;
    // Replaces the sink's text by the zero-terminated `text`; a null pointer counts as empty.
    virtual void SetString(const char* text) = 0;
};

// A sink whose current text can also be read back, so that a service can change it in place.
class IStringSetterGetter : public IStringSetter {
  public:
    // The current text; valid until the next SetString.
    virtual std::string_view GetString() const = 0;
};

// Adapts the sink interfaces to a caller's own string: both SetString forms replace the
// whole string. The caller keeps ownership of `target`, which must outlive the adapter.
template <typename String = std::string>
class TemplateStringSetter final : public IStringSetterGetter {
  public:
    explicit TemplateStringSetter(String& target) : target_(target) {}

    void SetString(const char* text, std::size_t length) override {
        if (text == nullptr) {
            target_.clear();
        } else {
            target_.assign(text, length);
        }
    }
    void SetString(const char* text) override {
        if (text == nullptr) {
            target_.clear();
        } else {
            target_.assign(text);
        }
    }
    std::string_view GetString() const override { return target_; }

  private:
    String& target_;
};

// Holds a text of its own that the window manager changes in place (upper-casing surnames,
// code-page conversions): construct it with the input, call the service, read `Text()`.
class StringSetterGetter final : public IStringSetterGetter {
  public:
    StringSetterGetter() = default;
    explicit StringSetterGetter(std::string_view text) : text_(text) {}

    void SetString(const char* text, std::size_t length) override {
        if (text == nullptr) {
            text_.clear();
        } else {
            text_.assign(text, length);
        }
    }
    void SetString(const char* text) override {
        if (text == nullptr) {
            text_.clear();
        } else {
            text_.assign(text);
        }
    }
    std::string_view GetString() const override { return text_; }

    const std::string& Text() const { return text_; }
    std::string& Text() { return text_; }

  private:
    std::string text_;
};

}  // namespace tavorin
