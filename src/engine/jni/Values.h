#pragma once

#include "engine/jni/References.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vela2d::jni {

using StringMap = std::map<std::string, std::string>;

/// Marks an argument that Java takes as `byte[]`, not as a string.
struct Bytes {
    std::string_view data;
};

// Texts cross as bytes that Java decodes, since JNI's own form of UTF-8 has no four-byte characters and must never be
// given invalid ones. Those arrive as U+FFFD. Without an environment all results are empty.

Local<jstring> toJava(std::string_view utf8);
/// Null if Java knows no character set of that name.
Local<jstring> decode(Bytes bytes, const std::string& charsetName);
Local<jbyteArray> toJava(Bytes bytes);
/// A `java.util.Hashtable` of strings.
Local<> toJava(const StringMap& map);

/// Null reads as empty, here and below.
std::string toString(jstring text);
std::vector<int> toInts(jintArray array);
/// The entries of a `java.util.Hashtable`, with keys and values as their `toString()` gives them.
StringMap toMap(jobject hashtable);

} // namespace vela2d::jni
