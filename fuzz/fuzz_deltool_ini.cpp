// Feeds arbitrary bytes to Deltool's ini loader as a file, then writes whatever it read with the ini writer.
// The loader reports syntax errors on standard error; run with -close_fd_mask=2 to keep the output quiet.
#include "iniparser_patch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string &scratchFile()
{
    static const std::string path = [] {
        const char *folder = getenv("TMPDIR");
        std::string name = std::string(folder && *folder ? folder : "/tmp") + "/fuzz_deltool_ini_XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd >= 0) {
            close(fd);
        }
        return name;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &path = scratchFile();
    FILE *file = fopen(path.c_str(), "wb");
    if (!file) {
        return 0;
    }
    fwrite(data, 1, size, file);
    fclose(file);

    dictionary *dict = IniPatch::iniparser_load(path.c_str());
    if (dict) {
        char *text = nullptr;
        size_t length = 0;
        if (FILE *out = open_memstream(&text, &length)) {
            IniPatch::iniparser_patch_dump_ini(dict, out);
            fclose(out);
        }
        free(text);
        iniparser_freedict(dict);
    }
    return 0;
}
