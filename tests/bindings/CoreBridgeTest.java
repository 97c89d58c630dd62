import static com.dravenhol.slides.CoreBridge.nativeCall;
import static com.dravenhol.slides.CoreBridge.nativeFree;
import static com.dravenhol.slides.CoreBridge.nativeOpen;
import static com.dravenhol.slides.CoreBridge.nativeReady;

/** Drives the shared library from a real JVM. */
public final class CoreBridgeTest {
  public static void main(String[] args) {
    long session = nativeOpen();
    expect(nativeReady(session), "\"kind\":\"slides_session_ready\"");

    // Raw and escaped, inside and outside the Basic Multilingual Plane. Lengths count UTF-16 units, as Java's do.
    expect(nativeCall(session, "{\"op\":\"deck_new\",\"params\":{\"title\":\"\u044f\ud83d\ude00\\u0000\\ud83d\\ude00\"}}"),
        "\"title\":\"\u044f\ud83d\ude00\\u0000\ud83d\ude00\"");
    String splice = "{\"op\":\"text_splice\",\"params\":{\"slideId\":\"slide2\",\"elementId\":\"slide2-2\",";
    nativeCall(session, splice + "\"at\":0,\"insert\":\"\ud83d\ude00b\"}}");
    expect(nativeCall(session, splice + "\"at\":2,\"insert\":\"a\"}}"), "\"text\":\"\ud83d\ude00ab\"");

    // A raw NUL is not JSON, and must not cut the request short into something that is.
    expect(nativeCall(session, "{\"op\":\"history_state\"}\0"), "\"code\":\"invalid-request\"");
    // A lone surrogate does not spoil its neighbours.
    expect(nativeCall(session, "{\"op\":\"history_state\",\"requestId\":\"\ud83d-\ud83d\ude00\"}"), "\ufffd-\ud83d\ude00\"");

    expect(failureOf(() -> nativeCall(0, "{}")), "session handle is null");
    expect(failureOf(() -> nativeReady(0)), "session handle is null");
    expect(failureOf(() -> nativeCall(0, null)), "request string is null");

    nativeFree(session);
    nativeFree(0);
  }

  private static void expect(String text, String wanted) {
    if (!text.contains(wanted)) throw new AssertionError("no " + wanted + " in " + text);
  }

  private static String failureOf(Runnable call) {
    try {
      call.run();
    } catch (IllegalStateException exception) {
      return exception.getMessage();
    }
    throw new AssertionError("nothing was thrown");
  }
}
