// What every fuzzer asks of AddressSanitizer.

// Each allocation records the calls that led to it, and with the full thirty frames, recording took a tenth of the
// package fuzzer's time. Ten still name the engine's function that allocated or freed the memory.
extern "C" const char* __asan_default_options() { return "malloc_context_size=10"; }
