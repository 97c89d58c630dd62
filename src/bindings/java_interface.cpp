// The native methods of com.dravenhol.slides.CoreBridge.
#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bindings/handle.h"
#include "bindings/modified_utf8.h"
#include "json/writer.h"
#include "session/envelope.h"
#include "session/ready.h"
#include "support/result.h"
#include "support/utf.h"

namespace korvelin {
namespace {

// The error is the message of the IllegalStateException to throw.
template <class T>
using JavaResult = Result<T, const char*>;

KorvelinSession* to_pointer(jlong handle) { return reinterpret_cast<KorvelinSession*>(handle); }

JavaResult<Session*> session_of(jlong handle) {
  if (handle == 0) return fail("session handle is null");
  return &to_pointer(handle)->session;
}

// The JVM's copy of a request, which serves as it is when it is already UTF-8: modified UTF-8 differs only for NUL
// and for characters beyond U+FFFF, whose forms are not UTF-8.
class RequestText {
 public:
  RequestText(JNIEnv* env, jstring string, const char* bytes) : env_(env), string_(string), bytes_(bytes) {
    if (!is_valid_utf8(bytes_)) converted_ = from_modified_utf8(bytes_);
  }
  RequestText(const RequestText&) = delete;
  RequestText& operator=(const RequestText&) = delete;
  ~RequestText() { env_->ReleaseStringUTFChars(string_, bytes_); }

  std::string_view text() const { return converted_ ? std::string_view(*converted_) : std::string_view(bytes_); }

 private:
  JNIEnv* env_;
  jstring string_;
  const char* bytes_;
  std::optional<std::string> converted_;
};

JavaResult<std::unique_ptr<RequestText>> read_string(JNIEnv* env, jstring string) {
  if (!string) return fail("request string is null");
  jclass string_class = env->FindClass("java/lang/String");
  if (!string_class || !env->IsInstanceOf(string, string_class)) return fail("request is not a string");
  const char* bytes = env->GetStringUTFChars(string, nullptr);
  if (!bytes) return fail("request string cannot be read");
  return std::make_unique<RequestText>(env, string, bytes);
}

JavaResult<jstring> make_string(JNIEnv* env, const json::Writer& answer) {
  jstring string = env->NewStringUTF(to_modified_utf8(answer.text()).c_str());
  if (!string) return fail("response string cannot be created");
  return string;
}

JavaResult<jstring> call(JNIEnv* env, jlong handle, jstring request) {
  const auto text = TRY(read_string(env, request));
  Session* session = TRY(session_of(handle));
  return make_string(env, handle_request(*session, text->text()));
}

JavaResult<jstring> ready(JNIEnv* env, jlong handle) {
  const Session* session = TRY(session_of(handle));
  return make_string(env, session_ready(*session));
}

jstring return_or_throw(JNIEnv* env, JavaResult<jstring> result) {
  if (result) return *result;
  // A failing JNI call leaves its own exception pending, and no class can be looked up until that is gone.
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (jclass exception = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(exception, result.error());
  return nullptr;
}

}  // namespace
}  // namespace korvelin

extern "C" {

JNIEXPORT jlong JNICALL Java_com_dravenhol_slides_CoreBridge_nativeOpen(JNIEnv*, jobject) noexcept {
  return reinterpret_cast<jlong>(korvelin_session_open());
}

JNIEXPORT jstring JNICALL Java_com_dravenhol_slides_CoreBridge_nativeCall(JNIEnv* env, jobject, jlong handle,
                                                                          jstring request) noexcept {
  return korvelin::return_or_throw(env, korvelin::call(env, handle, request));
}

JNIEXPORT jstring JNICALL Java_com_dravenhol_slides_CoreBridge_nativeReady(JNIEnv* env, jobject,
                                                                           jlong handle) noexcept {
  return korvelin::return_or_throw(env, korvelin::ready(env, handle));
}

JNIEXPORT void JNICALL Java_com_dravenhol_slides_CoreBridge_nativeFree(JNIEnv*, jobject, jlong handle) noexcept {
  korvelin_session_free(korvelin::to_pointer(handle));
}

}  // extern "C"
