// Runs a fuzz target over its own seeds without libFuzzer, as a test: the
// tests' builds (gcc, with the address and undefined behaviour sanitizers)
// have no fuzzer runtime, and a target that stops on an input its own
// writers made fuzzes nothing behind that check. First a child process writes
// the seeds (the target's start-up does, when LUMERA_FUZZ_SEEDS names a
// folder, and ends); then every seed file goes through the target in turn.
// Seed files or folders given as arguments are run after the target's own.
#include "fuzz/fuzzsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LUMERA_SEEDS_CHECK_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMERA_SEEDS_CHECK_LEAKS 1
#endif
#endif
#ifdef LUMERA_SEEDS_CHECK_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The files of a folder, by name; a file stands for itself.
std::vector<std::string> filesOf(const std::string &path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    if (!S_ISDIR(info.st_mode))
        return {path};
    std::vector<std::string> files;
    if (DIR *folder = ::opendir(path.c_str())) {
        while (const dirent *entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                files.push_back(path + "/" + name);
        }
        ::closedir(folder);
    }
    std::sort(files.begin(), files.end());
    return files;
}

void removeFolder(const std::string &folder)
{
    for (const std::string &file : filesOf(folder))
        ::unlink(file.c_str());
    ::rmdir(folder.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzzseeds.XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::perror("fuzz seeds: no temporary folder");
        return 1;
    }
    // Every editor a target makes runs a value server and maps the simulator's
    // memory: on a free port and under a name of this process, so targets
    // running side by side never meet.
    ::setenv("LUMERA_WS_PORT", "0", 1);
    ::setenv("LUMERA_SHM_SUFFIX", ("fuzzseeds" + std::to_string(::getpid())).c_str(), 1);
    ::unsetenv("LUMERA_FUZZ_SEEDS");
    std::fflush(nullptr);

    const pid_t writer = ::fork();
    if (writer < 0) {
        std::perror("fuzz seeds: no child for the seeds");
        return 1;
    }
    if (writer == 0) {
        ::setenv("LUMERA_FUZZ_SEEDS", folder.c_str(), 1);
        LLVMFuzzerInitialize(&argc, &argv);
        // A target writes its seeds and ends inside its start-up.
        std::fprintf(stderr, "fuzz seeds: the target's start-up wrote no seeds\n");
        std::_Exit(3);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    std::vector<std::string> seeds = filesOf(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seeds.empty()) {
        std::fprintf(stderr, "fuzz seeds: writing the seeds failed (status %d, %zu seeds)\n", status,
                     seeds.size());
        removeFolder(folder);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const std::vector<std::string> more = filesOf(argv[i]);
        seeds.insert(seeds.end(), more.begin(), more.end());
    }

    std::vector<std::string> inputs;
    for (const std::string &seed : seeds) {
        std::ifstream file(seed, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    removeFolder(folder);

    LLVMFuzzerInitialize(&argc, &argv);
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Named first: a seed the target stops on is the last one named.
        std::fprintf(stderr, "fuzz seeds: %s (%zu bytes)\n", seeds[i].c_str(), inputs[i].size());
        std::fflush(stderr);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(inputs[i].data()), inputs[i].size());
    }
#ifdef LUMERA_SEEDS_CHECK_LEAKS
    // Looked for now, while what the target keeps for all its inputs (its
    // application, its editors and their records) is still held: what an
    // input left behind that nothing holds is a leak of the code it ran. At
    // the end of the process those would be reported too, once the target's
    // globals are gone, though they are no leak of any reader.
    __lsan_do_leak_check();
#endif
    std::printf("fuzz seeds: %zu inputs passed\n", inputs.size());
    std::fflush(nullptr);
    std::_Exit(0);
}
