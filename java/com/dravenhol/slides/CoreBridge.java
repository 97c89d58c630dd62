package com.dravenhol.slides;

/**
 * The Java interface of korvelin. Requests and answers are JSON text, as docs/protocol.md describes.
 *
 * <p>Every call runs on the calling thread. Calls on one session must not overlap; different sessions may be used from
 * different threads at once.
 */
public final class CoreBridge {
  static {
    System.loadLibrary("korvelin");
  }

  private CoreBridge() {}

  /** Opens a session without a presentation. The handle is never 0 and is valid until {@link #nativeFree}. */
  public static native long nativeOpen();

  /**
   * Runs one request and returns its answer. A request that the engine turns down is still answered, with "ok": false.
   *
   * @throws IllegalStateException if the handle is 0 or the request is null
   */
  public static native String nativeCall(long handle, String request);

  /**
   * Returns the ready message: the operations, the refusal codes and the current document key.
   *
   * @throws IllegalStateException if the handle is 0
   */
  public static native String nativeReady(long handle);

  /** Destroys the session and all it holds. A handle of 0 is ignored. */
  public static native void nativeFree(long handle);
}
