#include <cstdio>

int main() {
    std::puts("boxwright");
    return 0;
}
