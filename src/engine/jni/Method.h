#pragma once

#include "engine/jni/Values.h"

#include <array>
#include <optional>
#include <span>
#include <tuple>

namespace vela2d::jni {

/// A Java method that has been looked up, ready to be called with C++ values on the thread that found it.
///
///     Method::find(plugin, "sendSms", "(Ljava/lang/String;Ljava/lang/String;)I").call<int>(number, text).value_or(0);
///
/// A method that was not found is false, and calling it does nothing. Neither that nor a method that throws leaves an
/// exception pending. The object must outlive its `Method`.
class Method {
public:
    Method() = default;

    static Method find(jobject object, const std::string& name, const std::string& signature);
    static Method findStatic(Local<jclass> type, const std::string& name, const std::string& signature);
    static Method findStatic(const std::string& className, const std::string& name, const std::string& signature);
    /// `signature` ends in "V"; `call<Local<>>` gives the new object.
    static Method findConstructor(const std::string& className, const std::string& signature);

    explicit operator bool() const { return id != nullptr; }

    /// Calls the method with `bool`, `int`, `jlong`, `float`, `double`, texts, `Bytes`, `StringMap` or `jobject`.
    /// `Result` is `bool`, `int`, `float`, `std::string`, `std::vector<int>`, `StringMap` or `Local<>`.
    /// Gives nothing if the method is missing or throws; for a `void` method, whether it ran to its end.
    template <class Result = void, class... Arguments>
    auto call(const Arguments&... arguments) const
    {
        const std::tuple converted{convert(arguments)...};
        const auto values = std::apply(
            [](const auto&... each) { return std::array<jvalue, sizeof...(each)>{pack(each)...}; }, converted);
        const std::optional<jvalue> result = invoke(values);
        if constexpr (std::is_void_v<Result>)
            return result.has_value();
        else
            return result ? std::optional<Result>(unpack<Result>(*result)) : std::nullopt;
    }

    /// For a `void` method whose number of strings is known only at run time.
    bool callWithTexts(std::span<const std::string> texts) const;

private:
    enum class Kind { Instance, Static, Constructor };

    Method(Kind kind, Local<jclass> type, jobject object, const std::string& name, const std::string& signature);

    std::optional<jvalue> invoke(std::span<const jvalue> arguments) const;

    template <class Value>
    static auto convert(const Value& value)
    {
        if constexpr (std::is_arithmetic_v<Value> || std::is_convertible_v<Value, jobject>)
            return value;
        else
            return toJava(value);
    }

    static jvalue pack(bool value) { return {.z = value}; }
    static jvalue pack(jint value) { return {.i = value}; }
    static jvalue pack(jlong value) { return {.j = value}; }
    static jvalue pack(float value) { return {.f = value}; }
    static jvalue pack(double value) { return {.d = value}; }
    static jvalue pack(jobject value) { return {.l = value}; }
    template <class Object>
    static jvalue pack(const std::unique_ptr<Object, ReleaseLocal>& value)
    {
        return {.l = value.get()};
    }

    template <class Result>
    static Result unpack(jvalue value)
    {
        if constexpr (std::is_same_v<Result, bool>)
            return value.z != JNI_FALSE;
        else if constexpr (std::is_same_v<Result, int>)
            return value.i;
        else if constexpr (std::is_same_v<Result, float>)
            return value.f;
        else if constexpr (std::is_same_v<Result, std::string>)
            return toString(Local<jstring>(static_cast<jstring>(value.l)).get());
        else if constexpr (std::is_same_v<Result, std::vector<int>>)
            return toInts(Local<jintArray>(static_cast<jintArray>(value.l)).get());
        else if constexpr (std::is_same_v<Result, StringMap>)
            return toMap(Local<>(value.l).get());
        else
            return Local<>(value.l);
    }

    Kind kind = Kind::Instance;
    Local<jclass> type;
    jobject object = nullptr;
    jmethodID id = nullptr;
    /// The signature's letter for the result.
    char resultType = 'V';
};

} // namespace vela2d::jni
