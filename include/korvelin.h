/* The C interface of korvelin, the editing engine of a presentation editor.
 *
 * A host opens a session, sends it requests as JSON text and gets each answer as JSON text; docs/protocol.md describes
 * both. Every call runs on the calling thread. Calls on one session must not overlap; different sessions may be used
 * from different threads at once. */
#ifndef KORVELIN_H
#define KORVELIN_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define KORVELIN_API __attribute__((visibility("default")))
#else
#define KORVELIN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Holds at most one presentation, with its history. */
typedef struct KorvelinSession KorvelinSession;

/* UTF-8 text without a terminating NUL. It belongs to the caller, who returns it with korvelin_buffer_free.
 * A null pointer means that the call itself was faulty; korvelin_last_error says how. */
typedef struct ResultBuffer {
  uint8_t* pointer;
  size_t length;
} ResultBuffer;

/* A new session without a presentation. Never null. */
KORVELIN_API KorvelinSession* korvelin_session_open(void);

/* Runs one request of `length` bytes of UTF-8, which need no terminating NUL, and gives its answer.
 * A request that the engine turns down is still answered, with "ok": false. The call fails only for a null session,
 * a null request or bytes that are not UTF-8. */
KORVELIN_API ResultBuffer korvelin_session_call(KorvelinSession* session, const uint8_t* request, size_t length);

/* The ready message: the operations, the refusal codes and the current document key. Fails for a null session. */
KORVELIN_API ResultBuffer korvelin_session_ready(const KorvelinSession* session);

/* Destroys the session and all it holds. Null is ignored. */
KORVELIN_API void korvelin_session_free(KorvelinSession* session);

/* Releases a buffer that any function here gave. Empty and failure buffers are ignored. */
KORVELIN_API void korvelin_buffer_free(uint8_t* pointer, size_t length);

/* Why the last failing call on this thread failed; empty if none has. A later success does not clear it. */
KORVELIN_API ResultBuffer korvelin_last_error(void);

#ifdef __cplusplus
}
#endif

#endif
