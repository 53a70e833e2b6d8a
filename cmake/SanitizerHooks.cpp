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

// Tests read standard error, where a list of the suppressions used does not belong. The leak check's walk of
// the thread-local blocks of libraries loaded at run time can read an entry that describes no block, and crash
// (seen with the graphics driver loaded), so it leaves those blocks out.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
