#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: tollip [--headless] [--demo]\n");
            return 0;
        }
    }
    std::printf("tollip: nothing to run yet\n");
    return 0;
}
