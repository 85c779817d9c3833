/*
 * Checks files with outside programs: each call starts Python or LibreOffice as a child process,
 * waits for it, and decodes what it printed. Everything goes through Run, which gathers the
 * child's stdout and stderr in one text, so the same string holds the data on success and the
 * complaint on failure. The Python scripts print their texts as hex, so that commas, blanks and
 * line breaks inside a cell cannot be taken for separators, and FromHex undoes this. The Find
 * functions choose a program by running it, and the caller hands their result to the readers.
 */
#include "tests/support/SpreadsheetPeer.h"

#include "platform/base/CodePage.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

extern char** environ;

namespace
{

// Prints "S <name hex>" per sheet and "C <row> <column> <kind> <text hex>" per cell.
const char* const kXlsScript = R"(
import sys
import xlrd
book = xlrd.open_workbook(sys.argv[1])
for sheet in book.sheets():
    print("S", sheet.name.encode("utf-8").hex())
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            if cell.ctype == xlrd.XL_CELL_TEXT:
                kind, text = "text", cell.value
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                kind, text = "number", repr(cell.value)
            else:
                kind, text = "other", str(cell.value)
            print("C", r, c, kind, text.encode("utf-8").hex() or "-")
)";

// Prints one line per record, its fields hex-encoded and joined by ",".
const char* const kCsvScript = R"(
import csv, sys
with open(sys.argv[1], newline="", encoding=sys.argv[2]) as f:
    for row in csv.reader(f, strict=True):
        print(",".join(field.encode("utf-8").hex() for field in row))
)";

// Runs the program with its output in a file; the exit code, or -1 when it could not start.
int Run(const std::vector<std::string>& args, std::string& output)
{
    TempDir dir;
    const std::string outPath = dir.File("out.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added: the open for stdout has created the file by
    // now, which is why this one does without O_CREAT.
    posix_spawn_file_actions_addopen(&actions, 2, outPath.c_str(), O_WRONLY | O_APPEND, 0600);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer. The other entries point
    // into args, which outlives the call.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A name without a slash is looked up on PATH, and no shell is involved, so blanks or quotes
    // in an argument need no escaping.
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    // The output file is complete only once the child has ended, so the wait must come before the
    // read.
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    std::ifstream in(outPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Filled whatever the exit code, since callers use it as the error text. The earlier returns
    // of -1 leave it as it was.
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Takes two digits per byte: "4142" gives "AB". Empty input gives empty text, an odd last digit is
// dropped, and a pair that does not start as a number makes std::stoi throw.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

} // namespace

// Importing the module is the test itself: Python exits with 0 only if the import worked, so an
// interpreter without xlrd is passed over like a missing one.
std::string FindXlrdPython()
{
    // Debian's interpreter first: python3-xlrd installs there, whatever else is on the path.
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        std::string output;
        if (Run({candidate, "-c", "import xlrd"}, output) == 0)
            return candidate;
    }
    return {};
}

std::string FindOpenpyxlPython()
{
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        std::string output;
        if (Run({candidate, "-c", "import openpyxl"}, output) == 0)
            return candidate;
    }
    return {};
}

bool RunPythonScript(const std::string& python, const std::string& script,
                     const std::vector<std::string>& args, std::string& output)
{
    // With "-c" Python sets sys.argv[0] to "-c", so the script finds the first of args in
    // sys.argv[1].
    std::vector<std::string> command = {python, "-c", script};
    command.insert(command.end(), args.begin(), args.end());
    return Run(command, output) == 0;
}

std::string FindPython()
{
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        std::string output;
        // The csv module belongs to the standard library, so this asks only for a working
        // interpreter.
        if (Run({candidate, "-c", "import csv"}, output) == 0)
            return candidate;
    }
    return {};
}

bool ReadXlsWithPeer(const std::string& python, const std::string& path, std::vector<PeerSheet>& sheets,
                     std::string& error)
{
    std::string output;
    if (Run({python, "-c", kXlsScript, path}, output) != 0) {
        error = output;
        return false;
    }
    // Cleared only after the run succeeded; on failure the caller's sheets stay untouched.
    sheets.clear();
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "S") {
            std::string name;
            fields >> name;
            sheets.push_back({FromHex(name), {}});
        } else if (tag == "C" && !sheets.empty()) {
            int row = 0, column = 0;
            std::string kind, text;
            fields >> row >> column >> kind >> text;
            // The script prints "-" for an empty text, because >> could not read an empty last
            // field. It cannot clash with real text: a cell holding "-" arrives as "2d". The line
            // "C 2 0 text 4142" stores {"text", "AB"} at row 2, column 0.
            sheets.back().cells[{row, column}] = {kind, text == "-" ? std::string() : FromHex(text)};
        }
    }
    return true;
}

bool ReadCsvWithPeer(const std::string& python, const std::string& path, const char* encoding,
                     std::vector<std::vector<std::string>>& rows, std::string& error)
{
    std::string output;
    if (Run({python, "-c", kCsvScript, path, encoding}, output) != 0) {
        error = output;
        return false;
    }
    rows.clear();
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            const size_t comma = line.find(',', start);
            // For the last field comma is npos, and substr cuts the oversized length at the end of
            // the line. "41,,42" gives "A", "" and "B"; an empty line gives one empty field.
            fields.push_back(FromHex(line.substr(start, comma - start)));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        rows.push_back(std::move(fields));
    }
    return true;
}

std::string PeerText(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

std::string FindLibreOffice()
{
    for (const char* candidate :
         {"soffice", "libreoffice", "/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"}) {
        std::string output;
        // The name is returned as it was tried, so a bare "soffice" is looked up on PATH again at
        // each later run.
        if (Run({candidate, "--version"}, output) == 0)
            return candidate;
    }
    return {};
}

bool ReadCsvWithLibreOffice(const std::string& soffice, const std::string& python, const std::string& path,
                            std::vector<std::vector<std::string>>& rows, std::string& error)
{
    // Holds both the profile and the converted file, so it has to stay in scope until the read at
    // the end is done.
    TempDir out;
    // A profile of its own: a user's running office and settings neither block nor colour it.
    const std::string profile = "-env:UserInstallation=file://" + out.File("profile");
    // The input is opened as LibreOffice's import opens it by default: comma and double quote,
    // the character set left for it to find (a byte-order mark names it). Only the output's form
    // is named (comma, double quote, UTF-8).
    std::string output;
    if (Run({soffice, profile, "--headless", "--infilter=CSV:44,34,0", "--convert-to",
             "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", out.File("converted"), path},
            output) != 0) {
        error = "LibreOffice did not convert the file: " + output;
        return false;
    }
    // The converted file keeps the input's base name, so "/a/rates.csv" is looked for as
    // "converted/rates.csv" under the temporary directory. This relies on the input's name ending
    // in ".csv".
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string converted = out.File("converted") + "/" + name;
    // An exit code of 0 is not taken as proof of a conversion; the file itself must be there.
    if (!std::ifstream(converted).good()) {
        error = "LibreOffice wrote no " + converted + ": " + output;
        return false;
    }
    return ReadCsvWithPeer(python, converted, "utf-8", rows, error);
}
