// Feeds arbitrary bytes to Deltool's ini loader as a file, then writes whatever it read with the ini writer.
// The loader reports syntax errors on standard error; run with -close_fd_mask=2 to keep the output quiet.
#include "iniparser_patch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// The file each input is written to, made on first use and removed when the program exits (libFuzzer
// ends a -runs or -max_total_time run through exit()).
class ScratchFile
{
public:
    ScratchFile()
    {
        const char *folder = getenv("TMPDIR");
        m_path = std::string(folder && *folder ? folder : "/tmp") + "/fuzz_deltool_ini_XXXXXX";
        const int fd = mkstemp(m_path.data());
        if (fd >= 0) {
            close(fd);
        } else {
            m_path.clear();
        }
    }
    ~ScratchFile()
    {
        if (!m_path.empty()) {
            unlink(m_path.c_str());
        }
    }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

const std::string &scratchFile()
{
    static const ScratchFile file;
    return file.path();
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
