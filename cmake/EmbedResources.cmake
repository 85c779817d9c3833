# cmake -DRES_DIR=<dir> -DOUTPUT=<file.cpp> -P EmbedResources.cmake
# Writes the program's pictures and sounds (RES_DIR/<kind>/<name>.<ext>) into one C++ table of
# bytes, read by RegisterProgramResources. The kind is the folder: bitmap, png, icon or wave.
file(GLOB_RECURSE files RELATIVE ${RES_DIR} ${RES_DIR}/bitmap/* ${RES_DIR}/png/* ${RES_DIR}/icon/*
     ${RES_DIR}/wave/*)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
    get_filename_component(kind ${file} DIRECTORY)
    get_filename_component(name ${file} NAME_WE)
    file(READ ${RES_DIR}/${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
           "\\1\n    " bytes "${bytes}")
    string(APPEND arrays "// ${file}\nconst unsigned char kData${index}[] = {\n    ${bytes}};\n")
    string(APPEND entries "    {\"${kind}\", \"${name}\", kData${index}, sizeof(kData${index})},\n")
    math(EXPR index "${index} + 1")
endforeach()
set(text "// Generated from Tavo/res by cmake/EmbedResources.cmake.\n\n#include \"Tavo/core/ProgramArt.h\"\n\n")
string(APPEND text "namespace\n{\n\n${arrays}\n} // namespace\n\n")
string(APPEND text "const ProgramArtEntry kProgramArt[] = {\n${entries}};\n")
string(APPEND text "const size_t kProgramArtCount = ${index};\n")
# Rewritten only when it changes, so a reconfigure recompiles nothing.
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
