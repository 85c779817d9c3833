/*
 * Builds, reads back and places a program's launcher file on the desktop. The text writer and the
 * Exec reader are inverses: the reader undoes the escapes the writer adds, so a launcher found on
 * disk can be compared with a program path. Both the search through a folder and the choice of a
 * free file name rest on that comparison.
 */
#include "Tavo/core/DesktopLauncher.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace
{

// Exec quoting: inside double quotes ", `, $ and \ take a backslash; the file's own escaping
// then doubles every backslash, and a literal % is written %%.
std::string QuotedExec(const std::string& program)
{
    // For /opt/a$b the first pass gives "/opt/a\$b" with its quotes, and the second doubles the
    // backslash to "/opt/a\\$b". The passes can't be swapped, as the backslashes added here must
    // be doubled too.
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string written;
    for (char c : quoted) {
        if (c == '\\')
            written += "\\\\";
        else if (c == '%')
            written += "%%";
        else
            written += c;
    }
    return written;
}

std::string ReadText(const std::string& path)
{
    // A file that can't be opened gives an empty text, which then counts as a launcher of no
    // program.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsFile(const std::string& path)
{
    struct stat st {
    };
    // lstat doesn't follow links, so a dangling symbolic link also counts as a taken name, just as
    // O_EXCL refuses it.
    return lstat(path.c_str(), &st) == 0;
}

} // namespace

std::string DesktopLauncherText(const std::string& name, const std::string& program)
{
    return "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + name + "\nExec=" + QuotedExec(program) +
           "\nTerminal=false\n";
}

std::string DesktopLauncherProgram(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("Exec=", 0) != 0)
            continue;
        // Undo the file's escaping, then take the first word, quoted or bare.
        std::string value;
        for (size_t i = 5; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\')
                ++i;
            else if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == '%')
                ++i;
            value += line[i];
        }
        std::string program;
        if (!value.empty() && value[0] == '"') {
            for (size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
                if (value[i] == '\\' && i + 1 < value.size())
                    ++i;
                program += value[i];
            }
        } else {
            program = value.substr(0, value.find(' '));
        }
        return program;
    }
    return std::string();
}

bool DesktopLauncherExists(const std::string& folder, const std::string& program)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // The length test comes first, because size() - 8 would wrap around for a shorter name.
        if (name.empty() || name[0] == '.' || name.size() <= 8 ||
            name.compare(name.size() - 8, 8, ".desktop") != 0)
            continue;
        if (strcasecmp(DesktopLauncherProgram(ReadText(folder + "/" + name)).c_str(), program.c_str()) == 0) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string MakeDesktopLauncher(const std::string& folder, const std::string& base,
                                const std::string& program)
{
    std::string candidate = folder + "/" + base + ".desktop";
    // Tries base.desktop, then base1.desktop up to base998.desktop, and gives up after that.
    for (int counter = 1; counter < 1000; ++counter) {
        if (!IsFile(candidate)) {
            // The shown name stays the plain base even when the file name carries a number.
            const std::string text = DesktopLauncherText(base, program);
            // Desktops start only launchers marked executable.
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
            if (fd < 0)
                return std::string();
            // A short write counts as a failure, and the partial file is removed below so that it
            // doesn't hold the name.
            const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::close(fd);
            if (!whole) {
                (void)::unlink(candidate.c_str());
                return std::string();
            }
            return candidate;
        }
        if (DesktopLauncherProgram(ReadText(candidate)) == program)
            return std::string();
        candidate = folder + "/" + base + std::to_string(counter) + ".desktop";
    }
    return std::string();
}
