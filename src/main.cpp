#include <cstdio>

int main() {
    std::printf("Tolvane 2 version 1.03\n");
    return 0;
}
