// Linked into every program of a sanitizer build, so that the leak check reports our leaks only.

// The graphics driver keeps caches in its globals, which would look lost once it was unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// Fontconfig stores its pointers as offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// The check guesses the size of a loaded library's thread-local data, and crashes when it guesses wrong.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
