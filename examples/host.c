/* The smallest useful host: each line of standard input is a request to one session, and each line of standard output
 * an answer. The first line out is the ready message. */
#define _POSIX_C_SOURCE 200809L

#include <korvelin.h>
#include <stdio.h>
#include <stdlib.h>

/* A call fails only for a line that is not UTF-8. That line is answered too, so that the answers keep pace with the
 * requests; why it failed goes to standard error. */
static const char not_utf8[] = "{\"code\":\"invalid-request\",\"ok\":false,\"reason\":\"the request is not UTF-8\"}";

static void print(FILE* stream, ResultBuffer text) {
  fwrite(text.pointer, 1, text.length, stream);
  fputc('\n', stream);
  fflush(stream);
  korvelin_buffer_free(text.pointer, text.length);
}

static void answer(ResultBuffer text) {
  if (text.pointer == NULL) {
    print(stderr, korvelin_last_error());
    puts(not_utf8);
    fflush(stdout);
    return;
  }
  print(stdout, text);
}

int main(void) {
  KorvelinSession* session = korvelin_session_open();
  print(stdout, korvelin_session_ready(session));

  char* line = NULL;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, stdin)) > 0) {
    answer(korvelin_session_call(session, (const uint8_t*)line, (size_t)length));
  }

  free(line);
  korvelin_session_free(session);
  return 0;
}
