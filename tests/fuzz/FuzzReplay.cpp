// Runs a fuzz target's entry point over every file in the folders given, once
// each, as libFuzzer would run a corpus without mutating it. Built in the
// ordinary build, so a harness that no longer compiles, or a seed that no
// longer passes, fails CTest and not only the fuzz run.
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    size_t run = 0;
    for (int i = 1; i < argc; ++i) {
        DIR* dir = opendir(argv[i]);
        if (!dir) {
            std::fprintf(stderr, "fuzz replay: no folder %s\n", argv[i]);
            return 1;
        }
        std::vector<std::string> files;
        while (dirent* e = readdir(dir))
            if (e->d_name[0] != '.') files.push_back(std::string(argv[i]) + "/" + e->d_name);
        closedir(dir);
        for (const std::string& path : files) {
            std::ifstream in(path, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // An exact-size copy, so a read past the input shows under the sanitizers.
            std::vector<uint8_t> exact(bytes);
            LLVMFuzzerTestOneInput(exact.data(), exact.size());
            ++run;
        }
    }
    std::printf("fuzz replay: %zu inputs\n", run);
    return run > 0 ? 0 : 1;
}
