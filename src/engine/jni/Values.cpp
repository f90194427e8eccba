/*
 * Converts texts, byte arrays and maps between C++ and Java. Text crosses as a byte array with a
 * named charset, because JNI's own string functions use a modified UTF-8 that differs for zero
 * characters and those above U+FFFF. Most steps call Java methods through `Method`, which in turn
 * uses these conversions for its arguments and results. Failures become null references or empty
 * values.
 */
#include "engine/jni/Values.h"

#include "engine/jni/Method.h"

namespace vela2d::jni {
namespace {

const std::string kUtf8 = "UTF-8";

// Only the C++ type changes, without a check, so the caller must know what the Java method
// returns. Ownership passes to the new reference.
template <class Reference>
Local<Reference> as(std::optional<Local<>> object)
{
    return Local<Reference>(object ? static_cast<Reference>(object->release()) : nullptr);
}

/// A name is the one kind of text that JNI can be given as it is.
Local<jstring> nameToJava(const std::string& name)
{
    // `decode` needs its charset name as a Java string. Making that with `toJava` would lead back
    // to `decode` without end, so this takes the direct way.
    JNIEnv* env = environment();
    if (!env || !isValidName(name))
        return nullptr;
    Local<jstring> text(env->NewStringUTF(name.c_str()));
    clearException(env);
    return text;
}

Local<> ask(const Local<>& object, const std::string& method, const std::string& signature)
{
    return as<jobject>(Method::find(object.get(), method, signature).call<Local<>>());
}

std::string describe(const Local<>& object)
{
    return Method::find(object.get(), "toString", "()Ljava/lang/String;").call<std::string>().value_or("");
}

} // namespace

Local<jstring> toJava(std::string_view utf8)
{
    return decode({utf8}, kUtf8);
}

Local<jstring> decode(Bytes bytes, const std::string& charsetName)
{
    // Java throws for a charset that it does not know, and the result is then null.
    return as<jstring>(Method::findConstructor("java/lang/String", "([BLjava/lang/String;)V")
                           .call<Local<>>(bytes, nameToJava(charsetName).get()));
}

Local<jbyteArray> toJava(Bytes bytes)
{
    JNIEnv* env = environment();
    if (!env)
        return nullptr;
    const auto length = static_cast<jsize>(bytes.data.size());
    Local<jbyteArray> array(env->NewByteArray(length));
    // If Java has no memory for the array, the reference is null and must not be filled. Null is
    // then returned.
    if (!clearException(env) && length > 0)
        env->SetByteArrayRegion(array.get(), 0, length, reinterpret_cast<const jbyte*>(bytes.data.data()));
    return array;
}

Local<> toJava(const StringMap& map)
{
    auto table = as<jobject>(Method::findConstructor("java/util/Hashtable", "()V").call<Local<>>());
    const auto put = Method::find(table.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    // `Hashtable` refuses null, so an entry whose text could not be converted throws and is left
    // out. Each previous value that `put` returns is released at once.
    for (const auto& [key, value] : map)
        put.call<Local<>>(key, value);
    return table;
}

std::string toString(jstring text)
{
    // A null text has no class, so the method is not found and the result is an empty string.
    const auto bytes =
        as<jbyteArray>(Method::find(text, "getBytes", "(Ljava/lang/String;)[B").call<Local<>>(nameToJava(kUtf8).get()));
    if (!bytes)
        return {};
    JNIEnv* env = environment();
    std::string utf8(env->GetArrayLength(bytes.get()), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

std::vector<int> toInts(jintArray array)
{
    JNIEnv* env = environment();
    // A null array, or a thread without an environment, gives an empty vector.
    std::vector<int> numbers(env && array ? env->GetArrayLength(array) : 0);
    if (!numbers.empty())
        env->GetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
    return numbers;
}

StringMap toMap(jobject hashtable)
{
    const auto get = Method::find(hashtable, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
    const auto keys = as<jobject>(Method::find(hashtable, "keySet", "()Ljava/util/Set;").call<Local<>>());
    const auto iterator = ask(keys, "iterator", "()Ljava/util/Iterator;");
    // `Method` only borrows the iterator, which therefore has to outlive the loop.
    const auto hasNext = Method::find(iterator.get(), "hasNext", "()Z");

    StringMap map;
    // A null table ends here too: `hasNext` is missing, counts as false, and the map stays empty.
    while (hasNext.call<bool>().value_or(false)) {
        const auto key = ask(iterator, "next", "()Ljava/lang/Object;");
        if (!key)
            break; // The table has changed under us, and the iterator will only throw from now on.
        // Keys and values of other types are stored as their `toString` text, so an `Integer` 5
        // becomes "5", and a null value becomes an empty string. The references are released on
        // each turn, so a large table does not pile them up.
        map.emplace(describe(key), describe(as<jobject>(get.call<Local<>>(key.get()))));
    }
    return map;
}

} // namespace vela2d::jni
