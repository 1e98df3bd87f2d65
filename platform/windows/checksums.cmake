# cmake -DFOLDER=<folder> -DFILES=<name>,... -DOUTPUT=<file> -P checksums.cmake
# Writes the SHA-256 sums of the named files of a folder in the form of sha256sum, so that
# `sha256sum -c` checks them and PowerShell's Get-FileHash shows the same digits.
string(REPLACE "," ";" FILES "${FILES}")
set(lines "")
foreach(name IN LISTS FILES)
    file(SHA256 "${FOLDER}/${name}" digest)
    string(APPEND lines "${digest}  ${name}\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${lines}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
