// Scrambles what it reads as the game scrambles a save file, or unscrambles it: the two are one step.
#include <iostream>
#include <iterator>
#include <string>

#include "shell/storage/FileOperation.h"

int main() {
    std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
    FileOperation::encryptionFunc(bytes);
    std::cout << bytes;
}
