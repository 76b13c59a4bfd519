// What the sanitizer build of the tests does on a report: stop at the first one, with its stack,
// and fail the test. Without the sanitizers nothing reads these.
extern "C" {
const char* __asan_default_options() {
    return "halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:"
           "strict_string_checks=1:check_initialization_order=1";
}
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1:abort_on_error=0"; }
}
