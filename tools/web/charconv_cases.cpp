// Prints what std::to_chars and std::from_chars make of numbers the game stores and reads, edge
// cases included. tools/web/check_charconv builds it natively and for the browser (with
// cmake/web/compat) and compares: the browser's fallback must write and read as the desktop does.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>
int main() {
    // Includes the ends of the double range, negative zero and infinity. 9007199254740993 is 2^53
    // + 1, which a double cannot hold, so it is stored as 9007199254740992.
    const double values[] = {0,
                             -0.0,
                             1,
                             0.1,
                             0.3,
                             4.2,
                             6,
                             100000,
                             1e20,
                             1e21,
                             1e22,
                             123456789012345678.0,
                             1e-7,
                             1.5e-8,
                             5e-324,
                             1.7976931348623157e308,
                             2.5,
                             0.125,
                             1234.5678,
                             -42.75,
                             1.0 / 3,
                             2.0 / 3,
                             5000,
                             4.8,
                             6.5,
                             1e15,
                             9007199254740993.0,
                             0.000123,
                             std::numeric_limits<double>::infinity()};
    for (double v : values) {
        // Fixed notation sets the size: 5e-324 needs 326 characters and the largest double 309
        // digits, so each result fits.
        char b[512];
        auto r1 = std::to_chars(b, b + sizeof b, v);
        // to_chars writes no terminating zero, so the length printed comes from the returned
        // pointer.
        std::printf("s[%.*s] ", int(r1.ptr - b), b);
        auto r2 = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed);
        std::printf("f[%.*s] ", int(r2.ptr - b), b);
        auto r3 = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 1);
        std::printf("f1[%.*s] ", int(r3.ptr - b), b);
        // The float overload writes the shortest digits that read back as the same float: 1/3
        // gives 0.33333334, not the double's 0.3333333333333333.
        auto r4 = std::to_chars(b, b + sizeof b, float(v));
        std::printf("F[%.*s]\n", int(r4.ptr - b), b);
    }
    // from_chars takes neither a leading plus nor a space, reads just the 0 of 0x10 and stops
    // after 1.5 in 1.5abc. 3.4e39 fits a double but overflows a float.
    const char* texts[] = {"1", "-1",    "4.2", "1e5", "+1", " 1", "0x10",   "1.5abc", "",
                           "-", "1e400", "inf", "nan", ".5", "5.", "1e-400", "3.4e39"};
    for (const char* t : texts) {
        std::string s(t);
        // from_chars leaves its target alone when it fails, so a printed -99 shows that nothing
        // was stored.
        double d = -99;
        float f = -99;
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        auto rf = std::from_chars(s.data(), s.data() + s.size(), f);
        // An ec of 0 means success; used counts the characters consumed, 0 when no number was
        // recognised.
        std::printf("'%s' -> %g ec=%d used=%d | f %g ec=%d used=%d\n", t, d, int(r.ec),
                    int(r.ptr - s.data()), f, int(rf.ec), int(rf.ptr - s.data()));
    }
}
