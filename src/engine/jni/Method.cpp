/*
 * Looks up Java methods through JNI and calls them with arguments already packed as `jvalue`. The
 * finders all end in one constructor, which stores the method's ID and the first letter of its
 * result type. `invoke` later uses that letter to choose the JNI function that fits. Failure at
 * either stage comes out as an empty result, with no Java exception left pending.
 */
#include "engine/jni/Method.h"

namespace vela2d::jni {

Method::Method(Kind kind, Local<jclass> type, jobject object, const std::string& name, const std::string& signature)
    : kind(kind), type(std::move(type)), object(object)
{
    // Returning here leaves `id` null, which is the one mark of a method that was not found.
    if (!this->type || !isValidName(name) || !isValidName(signature))
        return;
    JNIEnv* env = environment();
    id = kind == Kind::Static ? env->GetStaticMethodID(this->type.get(), name.c_str(), signature.c_str())
                              : env->GetMethodID(this->type.get(), name.c_str(), signature.c_str());
    // A failed lookup leaves a `NoSuchMethodError` pending, and most JNI functions must not be
    // called until it is cleared.
    env->ExceptionClear();
    // For "(II)Z" the bracket is at index 3, so index 4 gives 'Z'. An object type gives just its
    // leading 'L'.
    if (id)
        resultType = signature[signature.find(')') + 1];
}

Method Method::find(jobject object, const std::string& name, const std::string& signature)
{
    return {Kind::Instance, classOf(object), object, name, signature};
}

Method Method::findStatic(Local<jclass> type, const std::string& name, const std::string& signature)
{
    return {Kind::Static, std::move(type), nullptr, name, signature};
}

Method Method::findStatic(const std::string& className, const std::string& name, const std::string& signature)
{
    return findStatic(findClass(className), name, signature);
}

Method Method::findConstructor(const std::string& className, const std::string& signature)
{
    return {Kind::Constructor, findClass(className), nullptr, "<init>", signature};
}

bool Method::callWithTexts(std::span<const std::string> texts) const
{
    if (!id)
        return false;
    // The packed arguments are bare pointers, so this vector must own the strings until the call
    // is over. Growing it moves the owners but leaves the Java references as they were.
    std::vector<Local<jstring>> strings;
    std::vector<jvalue> arguments;
    for (const std::string& text : texts)
        arguments.push_back(pack(strings.emplace_back(toJava(text))));
    return invoke(arguments).has_value();
}

std::optional<jvalue> Method::invoke(std::span<const jvalue> arguments) const
{
    if (!id)
        return std::nullopt;
    JNIEnv* env = environment();
    const auto through = [&](auto instanceCall, auto staticCall) {
        return kind == Kind::Static ? (env->*staticCall)(type.get(), id, arguments.data())
                                    : (env->*instanceCall)(object, id, arguments.data());
    };

    jvalue result{};
    // Constructors come first because their signatures end in 'V' and would otherwise be called as
    // void methods.
    if (kind == Kind::Constructor)
        result.l = env->NewObjectA(type.get(), id, arguments.data());
    else if (resultType == 'V')
        through(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
    else if (resultType == 'Z')
        result.z = through(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA);
    else if (resultType == 'I')
        result.i = through(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
    else if (resultType == 'F')
        result.f = through(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
    else if (resultType == 'L' || resultType == '[')
        result.l = through(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
    else
        return std::nullopt;
    // A void method that returns normally gives a zeroed value, not an empty optional, which is
    // how callers learn that it ran.
    return clearException(env) ? std::nullopt : std::optional(result);
}

} // namespace vela2d::jni
