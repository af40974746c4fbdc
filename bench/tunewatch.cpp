// Prints the name of every tune (a .mid file) that is opened in a folder, one per line, as
// it happens, with the time of day in milliseconds, until it is stopped: which tune the game
// drew for a word, and when it began, so that the audio reference can play the same one and
// both be measured from the same point of it. Reads nothing of the game; the kernel tells.
//
//   tiluk_tunewatch FOLDER

#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, argv[1], IN_OPEN) < 0) {
        std::perror("inotify");
        return 1;
    }
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return 1;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->len == 0) continue;
            const std::string name(e->name);
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mid") == 0) {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf(
                    "%s %lld\n", name.c_str(),
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
                std::fflush(stdout);
            }
        }
    }
}
