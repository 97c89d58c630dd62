/* The smallest useful host: each line of standard input is a request to one session, and each line of standard output
 * an answer. The first line out is the ready message. */
#define _POSIX_C_SOURCE 200809L

#include <korvelin.h>
#include <stdio.h>
#include <stdlib.h>

static void print(ResultBuffer text) {
  FILE* stream = stdout;
  if (text.pointer == NULL) {
    stream = stderr;
    text = korvelin_last_error();
  }
  fwrite(text.pointer, 1, text.length, stream);
  fputc('\n', stream);
  fflush(stream);
  korvelin_buffer_free(text.pointer, text.length);
}

int main(void) {
  KorvelinSession* session = korvelin_session_open();
  print(korvelin_session_ready(session));

  char* line = NULL;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, stdin)) > 0) {
    print(korvelin_session_call(session, (const uint8_t*)line, (size_t)length));
  }

  free(line);
  korvelin_session_free(session);
  return 0;
}
