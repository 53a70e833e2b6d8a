// Linked into every program of a sanitizer build, to keep the system's libraries out of the leak reports.

// SDL and Mesa unload their drivers before the leak check, and whatever only a driver's own variables pointed
// to would then look lost. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// SDL opens a connection to the desktop's message bus, and never frees all of it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// Tests read standard error, where a list of the suppressions used does not belong.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
