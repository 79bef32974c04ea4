#pragma once

#include <string>
#include <string_view>

namespace tavorin {

// Byte keys that sort texts exactly as IWindowManager::CompareStrings does, so that large
// sorts compare bytes instead of calling the collator for every pair.
//
// A window manager that offers keys implements this interface as well; callers find it with
// dynamic_cast<ICollationKeys*>(windowManager) and fall back to CompareStrings without it.
class ICollationKeys {
  public:
    virtual ~ICollationKeys() = default;

    // Appends the key of the UTF-8 `text` to `key`. Each key carries its own terminator, so
    // keys of several fields appended one after the other (surname, then given names) compare
    // by std::string / memcmp order exactly as successive CompareStrings calls on the fields
    // would: equal fields give equal keys, and the first unequal field decides. Texts holding
    // U+0000 are outside this promise.
    virtual void AppendCollationKey(std::string_view text, std::string& key) = 0;
};

}  // namespace tavorin
