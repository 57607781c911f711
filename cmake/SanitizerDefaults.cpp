// Linked into every program of a sanitizing build; the sanitizer runtime asks for these before main.
//
// To follow a thread's thread-local blocks of libraries loaded later (the GL driver has some), the runtime
// of our compiler guesses where each block begins from a header that today's C library no longer writes.
// When a block happens to lie 16 bytes past a page boundary the guess is garbage, and the leak check at exit
// crashes while reading it. Without the guess those blocks are still found through the C library's own
// pointers to them, so no leak goes unseen.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
