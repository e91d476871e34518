// The PC simulator: the program built with the host compiler and the
// simulator runtime, started as a child process that shares the simulator
// memory with the test (its own LUMERA_SHM_SUFFIX), the values it writes
// read through the shared-memory layer; its death always leaves simulation
// mode with the "C Kodu problem" message, a stop from the editor reports
// nothing, and every failure of the entry leaves the mode at 0 with its cause
// in the find list. The simulator and its runtime are native 64-bit programs.
// Rungs of the shipped library compute the same, right values in the
// simulator as in the controller's image run in the module emulator, rung
// shapes of several rows included.
#include "build/codegenerator.h"
#include "build/simulatoroptions.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/sharedmemory.h"
#include "tests/build/controllerrun.h"
#include "tests/build/pipelinefixture.h"
#include "tests/build/rungresults.h"
#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace lumera;
using namespace lumera::test;

namespace {

const QString kMemoryName = QStringLiteral("Tgrzd\\DTY_IFA_CAJVL");
constexpr int kMemorySize = 30720;
const QString kCodeProblem = QStringLiteral("C Kodu problem (Sıfıra bölme, yanlış pointer kullanımı vs!)");

int offsetOf(PipelineProject &p, const char *name)
{
    return p.cl_vOperands->cl_fFindOperand(QLatin1String(name))->cl_vBlockOffset;
}

// Rungs and what they must leave, as a PLC engineer reads the commands'
// help and IEC 61131-3: operands taken as the numbers they hold whatever
// their types, sums and products into a Real on the values and into a whole
// number wrapped, integer division as the controller's divider does it,
// shifts that lose the bits shifted out, bit numbers and indices outside
// what they name that change nothing, Bits that hold 0 or 1, a Real stored
// into a whole number truncated within the destination's range, rounding to
// the nearest whole number within it, BCD that keeps the result outside its
// domain, decimal constants (with an exponent too) that are floats in the
// simulator as on the controller, sums compared further as their signed
// values, timers that count in steps of their time base as far as 30 days
// in seconds, AFILTER that reaches a steady input in a whole number, NOT,
// shifts and rotates in their input's width, counters that reach the
// Integer's ends, LIMIT as MIN(MAX(value, low), high), MIN and MAX where a
// number beats not-a-number both ways, SCALE that keeps its result over an
// empty input range, and whole numbers into narrower ones that keep their
// low bits by every command alike. Rows that plain C always got right
// stand beside them as guards. Every rung starts with the contact On
// (power-on 1), unless it starts with a contact of its own.
QVector<RungResults::Row> rungRows()
{
    const QString on = QStringLiteral("On:Bit=1 ");
    QVector<RungResults::Row> rows = {
        // A whole number written with leading zeros is the decimal one it
        // shows, as a constant and as a power-on value: C alone would read
        // 010 as the octal 8, and refuse -08.
        {"MOVE of the constant 010", "0(On) 18(010,X)", "X:Integer", "X=10"},
        {"MOVE of the constant -010", "0(On) 18(-010,X)", "X:Integer", "X=-10"},
        {"MOVE of the constant -08", "0(On) 18(-08,X)", "X:Integer", "X=-8"},
        {"a power-on value of 010", "0(On) 18(P,X)", "P:Integer=010 X:Integer", "P=10 X=10"},
        // A Double word against a signed operand.
        {"EQ of a Double word and -1", "0(On) 11(D,X) 6(Q)", "D:Double_word=4294967295 X:Integer=-1 Q:Bit",
         "Q=0"},
        {"LT of -1 and a Double word", "0(On) 15(X,D) 6(Q)", "X:Integer=-1 D:Double_word=5 Q:Bit", "Q=1"},
        {"GE of a Double word and -1", "0(On) 14(D,X) 6(Q)", "D:Double_word=0 X:Integer=-1 Q:Bit", "Q=1"},
        {"NE of a Double word and -1", "0(On) 12(D,X) 6(Q)", "D:Double_word=4294967295 X:Integer=-1 Q:Bit",
         "Q=1"},
        {"MAX of -1 and a Double word", "0(On) 102(X,D,Z)", "X:Integer=-1 D:Double_word=5 Z:Integer", "Z=5"},
        {"MIN of -1 and a Double word into a Real", "0(On) 101(X,D,F)", "X:Integer=-1 D:Double_word=5 F:Real",
         "F=-1"},
        {"LIMIT with a Double word high limit", "0(On) 103(L,X,H,Z)",
         "L:Integer=-10 X:Integer=-1 H:Double_word=100 Z:Integer", "Z=-1"},
        {"RANGE with a Double word high limit", "0(On) 17(X,L,H) 6(Q)",
         "X:Integer=-1 L:Integer=-5 H:Double_word=10 Q:Bit", "Q=1"},
        {"DIV of -6 by a Double word", "0(On) 87(X,D,Z)", "X:Integer=-6 D:Double_word=3 Z:Integer", "Z=-2"},
        {"MOD of -7 by a Double word", "0(On) 88(X,D,Z)", "X:Integer=-7 D:Double_word=5 Z:Integer", "Z=-2"},
        {"GT of a Real and a Double word", "0(On) 13(F,D) 6(Q)", "F:Real=1.5 D:Double_word=1 Q:Bit", "Q=1"},
        {"LT of -1 and a Word", "0(On) 15(X,W) 6(Q)", "X:Integer=-1 W:Word=5 Q:Bit", "Q=1"},
        {"MIN of -1 and a Byte", "0(On) 101(X,B,Z)", "X:Integer=-1 B:Byte=5 Z:Integer", "Z=-1"},
        {"MAX of two Integers", "0(On) 102(X,Y,Z)", "X:Integer=-3 Y:Integer=-7 Z:Integer", "Z=-3"},
        {"DIV of Integers", "0(On) 87(X,Y,Z)", "X:Integer=-7 Y:Integer=2 Z:Integer", "Z=-3"},
        {"DIV by zero keeps the result", "0(On) 87(X,Y,Z)", "X:Integer=7 Y:Integer=0 Z:Integer=9", "Z=9"},
        {"DIV of Reals", "0(On) 87(F,G,H)", "F:Real=7 G:Real=2 H:Real", "H=3.5"},
        // MOD of a Double word above 2^31.
        {"MOD of 4294967295 by 10", "0(On) 88(D,10,E)", "D:Double_word=4294967295 E:Double_word", "E=5"},
        {"MOD of 4294967295 by -10", "0(On) 88(D,X,Z)", "D:Double_word=4294967295 X:Integer=-10 Z:Integer",
         "Z=5"},
        {"MOD of Integers keeps the sign of A", "0(On) 88(X,Y,Z)", "X:Integer=-7 Y:Integer=5 Z:Integer",
         "Z=-2"},
        // The one quotient that does not fit.
        {"DIV of -2147483648 by -1", "0(On) 87(X,Y,Z)", "X:Integer=-2147483648 Y:Integer=-1 Z:Integer",
         "Z=-2147483648"},
        {"MOD of -2147483648 by -1", "0(On) 88(X,Y,Z)", "X:Integer=-2147483648 Y:Integer=-1 Z:Integer=9",
         "Z=0"},
        // Shifts.
        {"SHL by 32", "0(On) 108(X,32,D)", "X:Integer=1 D:Double_word=7", "D=0"},
        {"SHL by 33", "0(On) 108(X,N,D)", "X:Integer=1 N:Integer=33 D:Double_word=7", "D=0"},
        {"SHR by 32", "0(On) 109(D,N,E)", "D:Double_word=2147483648 N:Integer=32 E:Double_word=7", "E=0"},
        {"SHL by a negative count", "0(On) 108(X,N,D)", "X:Integer=1 N:Integer=-1 D:Double_word=7", "D=0"},
        {"SHL by 31", "0(On) 108(X,N,D)", "X:Integer=1 N:Integer=31 D:Double_word", "D=2147483648"},
        {"SHR by 4", "0(On) 109(X,4,Z)", "X:Integer=256 Z:Integer", "Z=16"},
        {"ROL by 33", "0(On) 110(X,N,D)", "X:Integer=1 N:Integer=33 D:Double_word", "D=2"},
        // Numbers into Bits.
        {"MOV 2 into a Bit", "0(On) 18(2,Q)", "Q:Bit", "Q=1"},
        {"MOV 256 into a Bit", "0(On) 18(X,Q)", "X:Integer=256 Q:Bit", "Q=1"},
        {"MOV a Real into a Bit", "0(On) 18(F,Q)", "F:Real=0.5 Q:Bit", "Q=1"},
        {"MOV 0 into a Bit", "0(On) 18(X,Q)", "X:Integer=0 Q:Bit=1", "Q=0"},
        {"MOV 256 into a Byte", "0(On) 18(X,B)", "X:Integer=256 B:Byte=7", "B=0"},
        {"MOVP 2 into a Bit", "0(On) 20(X,Q)", "X:Integer=2 Q:Bit", "Q=1"},
        {"array write into a Bit array", "0(On) 122(X,I,A)", "X:Integer=256 I:Integer=1 A:Bit[3]", "A[1]=1"},
        {"array fill of a Bit array", "0(On) 127(2,A)", "A:Bit[3]", "A[0]=1 A[2]=1"},
        {"array read into a Bit", "0(On) 121(A,I,Q)", "A:Integer[3] A[2]:Integer=7 I:Integer=2 Q:Bit", "Q=1"},
        {"array write into a Byte array", "0(On) 122(X,I,A)", "X:Integer=258 I:Integer=1 A:Byte[3]",
         "A[1]=2"},
        // Reals to whole numbers.
        {"RTOI of 0.49999997", "0(On) 116(F,X)", "F:Real=0.49999997 X:Integer=7", "X=0"},
        {"RTOI of 3e9 into a Double word", "0(On) 116(F,D)", "F:Real=3e9 D:Double_word", "D=3000000000"},
        {"RTOI of 3e9 into an Integer", "0(On) 116(F,X)", "F:Real=3e9 X:Integer", "X=2147483647"},
        {"RTOI of -3e9 into an Integer", "0(On) 116(F,X)", "F:Real=-3e9 X:Integer", "X=-2147483648"},
        {"RTOI of -1.5 into a Double word", "0(On) 116(F,D)", "F:Real=-1.5 D:Double_word=7", "D=0"},
        {"RTOI of 70000 into a Word", "0(On) 116(F,W)", "F:Real=70000 W:Word", "W=65535"},
        {"RTOI of 2.5", "0(On) 116(F,X)", "F:Real=2.5 X:Integer", "X=3"},
        {"RTOI of -2.5", "0(On) 116(F,X)", "F:Real=-2.5 X:Integer", "X=-3"},
        // Decimal constants.
        {"EQ of a Real and the constant moved into it", "0(On) 18(0.1,F) ; 0(On) 11(F,0.1) 6(Q)",
         "F:Real Q:Bit", "Q=1"},
        {"GT of Reals", "0(On) 13(F,G) 6(Q)", "F:Real=2.5 G:Real=2.25 Q:Bit", "Q=1"},
        // Arithmetic into a Real on the values, into a whole number wrapped.
        {"SUB of -1 and a Double word into a Real", "0(On) 85(X,D,F)", "X:Integer=-1 D:Double_word=5 F:Real",
         "F=-6"},
        {"MUL of -1 and a Double word into a Real", "0(On) 86(X,D,F)", "X:Integer=-1 D:Double_word=5 F:Real",
         "F=-5"},
        {"SUB of Double words into a Real", "0(On) 85(D,E,F)", "D:Double_word=0 E:Double_word=1 F:Real",
         "F=-1"},
        {"ADD of Integers past 2147483647 into a Real", "0(On) 84(X,Y,F)",
         "X:Integer=2147483647 Y:Integer=1 F:Real", "F=2147483648"},
        {"MUL of Integers past 32 bits into a Real", "0(On) 86(X,Y,F)",
         "X:Integer=100000 Y:Integer=100000 F:Real", "F=1e10"},
        {"MUL of Double words into a Real", "0(On) 86(D,D,F)", "D:Double_word=4294967295 F:Real",
         "F=18446744073709551616"},
        {"MUL of Double words into a Double word wraps", "0(On) 86(D,D,E)",
         "D:Double_word=4294967295 E:Double_word", "E=1"},
        {"SUB of -1 and 5 into an Integer", "0(On) 85(X,Y,Z)", "X:Integer=-1 Y:Integer=5 Z:Integer", "Z=-6"},
        {"SUB of -1 and a Double word into a Double word", "0(On) 85(X,D,E)",
         "X:Integer=-1 D:Double_word=5 E:Double_word", "E=4294967290"},
        {"MUL of Integers into an Integer wraps", "0(On) 86(X,Y,Z)",
         "X:Integer=100000 Y:Integer=100000 Z:Integer", "Z=1410065408"},
        {"ADD of Bytes into a Byte wraps", "0(On) 84(B,C,A)", "B:Byte=200 C:Byte=100 A:Byte", "A=44"},
        {"INC of the largest Integer wraps", "0(On) 89(X)", "X:Integer=2147483647", "X=-2147483648"},
        {"ADD of Reals", "0(On) 84(F,G,H)", "F:Real=1.5 G:Real=0.25 H:Real", "H=1.75"},
        // A Real into a whole number: truncated, held within the destination's
        // range, not a number 0.
        {"ADD of a Real 3e9 into an Integer", "0(On) 84(F,0,X)", "F:Real=3e9 X:Integer", "X=2147483647"},
        {"MOV of a Real -1 into a Double word", "0(On) 18(F,D)", "F:Real=-1 D:Double_word=7", "D=0"},
        {"MOV of a Real 5e9 into a Double word", "0(On) 18(F,D)", "F:Real=5e9 D:Double_word", "D=4294967295"},
        {"MOV of +inf into an Integer", "0(On) 86(F,10,G) ; 0(On) 18(G,X)", "F:Real=3e38 G:Real X:Integer",
         "G=inf X=2147483647"},
        {"MOV of not a number into an Integer", "0(On) 86(F,10,G) ; 0(On) 85(G,G,H) ; 0(On) 18(H,X)",
         "F:Real=3e38 G:Real H:Real X:Integer=7", "X=0"},
        {"MOV of a Real 70000.5 into a Word", "0(On) 18(F,W)", "F:Real=70000.5 W:Word", "W=65535"},
        {"MOV of a Real -2.9 into an Integer truncates", "0(On) 18(F,X)", "F:Real=-2.9 X:Integer", "X=-2"},
        {"MOVP of a Real 3e9 into an Integer", "0(On) 20(F,X)", "F:Real=3e9 X:Integer", "X=2147483647"},
        {"XCH of a Real 3e9 and an Integer", "0(On) 19(F,X)", "F:Real=3e9 X:Integer=5", "F=5 X=2147483647"},
        {"DIV of a Real into an Integer", "0(On) 87(F,1,X)", "F:Real=3e9 X:Integer", "X=2147483647"},
        {"MAX of a Real and an Integer into an Integer", "0(On) 102(F,X,Z)",
         "F:Real=3e9 X:Integer=1 Z:Integer", "Z=2147483647"},
        {"LIMIT of a Real into an Integer", "0(On) 103(L,F,H,Z)", "L:Real=0 F:Real=3e9 H:Real=5e9 Z:Integer",
         "Z=2147483647"},
        {"SCALE into an Integer", "0(On) 100(F,L,H,M,N,X)",
         "F:Real=1 L:Real=0 H:Real=1 M:Real=0 N:Real=3e9 X:Integer", "X=2147483647"},
        {"SCALE into an Integer truncates", "0(On) 100(F,L,H,M,N,X)",
         "F:Real=0.5 L:Real=0 H:Real=1 M:Real=0 N:Real=3 X:Integer", "X=1"},
        {"AFILTER of a Real into an Integer", "0(On) 64(F,1,X)", "F:Real=3e9 X:Integer", "X=2147483647"},
        {"array read of a Real into an Integer", "0(On) 121(A,I,X)",
         "A:Real[3] A[2]:Real=3e9 I:Integer=2 X:Integer", "X=2147483647"},
        {"array write of a Real into an Integer array", "0(On) 122(F,I,A)",
         "F:Real=3e9 I:Integer=1 A:Integer[3]", "A[1]=2147483647"},
        {"array fill of a Real -1 into a Double word array", "0(On) 127(F,A)", "F:Real=-1 A:Double_word[2]",
         "A[0]=0 A[1]=0"},
        {"GSUM of three 2000000000 into an Integer", "0(On) 77(=G,X)",
         "a:Integer=2000000000 b:Integer=2000000000 c:Integer=2000000000 G:{a,b,c} X:Integer",
         "X=2147483647"},
        {"GAVG of Reals into an Integer", "0(On) 78(=G,X)", "a:Real=3e9 b:Real=3e9 G:{a,b} X:Integer",
         "X=2147483647"},
        {"GAVG into an Integer truncates", "0(On) 78(=G,X)", "a:Integer=1 b:Integer=2 G:{a,b} X:Integer",
         "X=1"},
        {"GMAX of Reals into an Integer", "0(On) 79(=G,X)", "a:Real=3e9 b:Real=1 G:{a,b} X:Integer",
         "X=2147483647"},
        {"GMIN of Reals into a Double word", "0(On) 80(=G,D)", "a:Real=-3e9 b:Real=1 G:{a,b} D:Double_word=7",
         "D=0"},
        {"GREAD of a Real into an Integer", "0(On) 75(=G,I,X)",
         "a:Real=3e9 b:Real=1 G:{a,b} I:Integer=0 X:Integer", "X=2147483647"},
        {"GWRITE of a Real into an Integer group", "0(On) 81(=G,I,F)",
         "a:Integer b:Integer G:{a,b} I:Integer=1 F:Real=3e9", "b=2147483647"},
        {"GFILL of a Real -1 into a Double word group", "0(On) 74(=G,F)",
         "a:Double_word=7 b:Double_word=7 G:{a,b} F:Real=-1", "a=0 b=0"},
        {"GCOPY of Reals into an Integer group", "0(On) 174(=S,0,=T)",
         "a:Real=3e9 b:Real=-3e9 S:{a,b} c:Integer d:Integer T:{c,d}", "c=2147483647 d=-2147483648"},
        {"GMATH of an Integer and a Double word into a Real group", "0(On) 195(=A,=B,=C,=-)",
         "a:Integer=-1 A:{a} b:Double_word=5 B:{b} c:Real C:{c}", "c=-6"},
        {"GMATH of Reals into an Integer group", "0(On) 195(=A,=B,=C,=+)",
         "a:Real=3e9 A:{a} b:Real=0 B:{b} c:Integer C:{c}", "c=2147483647"},
        // Commands that compare with C's conversions.
        {"ADEAD of -1 against a Double word threshold", "0(On) 65(X,D,0,Q)",
         "X:Integer=-1 D:Double_word=5 Q:Bit", "Q=0"},
        {"CTU of a negative count against a Double word preset", "0(On) 27(Q,D,C,0)",
         "D:Double_word=5 C:Integer=-3 Q:Bit", "C=-2 Q=0"},
        {"CTUD of a negative count against a Double word preset", "0(On) 29(Q,D,C,0,,0)",
         "D:Double_word=5 C:Integer=-3 Q:Bit", "C=-2 Q=0"},
        {"TON whose preset passes 2^31 milliseconds", "0(On) 22(Q,P,=s,E,,C)",
         "P:Integer=2147484 E:Integer C:Integer Q:Bit", "Q=0"},
        {"GLIMIT of -1 against a Double word limit", "0(On) 198(=G,D,Q)",
         "a:Integer=-1 b:Integer=2 G:{a,b} D:Double_word=5 Q:Bit", "Q=0"},
        {"GLIMIT of 4294967295 against the limit -1", "0(On) 198(=G,X,Q)",
         "a:Double_word=4294967295 G:{a} X:Integer=-1 Q:Bit", "Q=1"},
        {"GFIND of -1 in a Double word group", "0(On) 124(=G,X,I)",
         "a:Double_word=4294967295 G:{a} X:Integer=-1 I:Integer=7", "I=-1"},
        {"GFIND of 4294967295 in an Integer group", "0(On) 124(=G,D,I)",
         "a:Integer=-1 G:{a} D:Double_word=4294967295 I:Integer=7", "I=-1"},
        {"GFIND of 5", "0(On) 124(=G,5,I)", "a:Integer=3 b:Integer=5 G:{a,b} I:Integer", "I=1"},
        // Bit numbers and indices outside what they name.
        {"BITWRITE into bit 33", "0(On) 114(D,Y,1)", "D:Double_word=0 Y:Integer=33", "D=0"},
        {"BITWRITE into bit -1", "0(On) 114(D,Y,1)", "D:Double_word=0 Y:Integer=-1", "D=0"},
        {"BITWRITE 0 into bit 32", "0(On) 114(D,Y,0)", "D:Double_word=4294967295 Y:Integer=32",
         "D=4294967295"},
        {"BITWRITE into bit 31", "0(On) 114(D,Y,1)", "D:Double_word=0 Y:Integer=31", "D=2147483648"},
        {"BITTEST of bit 32", "112(D,Y) 6(Q)", "D:Double_word=1 Y:Integer=32 Q:Bit", "Q=0"},
        {"BITTEST of bit -1", "112(D,Y) 6(Q)", "D:Double_word=2147483648 Y:Integer=-1 Q:Bit", "Q=0"},
        {"BITTEST of bit 31", "112(D,Y) 6(Q)", "D:Double_word=2147483648 Y:Integer=31 Q:Bit", "Q=1"},
        {"GCOPY from the start 4294967295", "0(On) 174(=S,D,=T)",
         "a:Integer=5 b:Integer=6 S:{a,b} c:Integer=7 d:Integer=7 T:{c,d} D:Double_word=4294967295",
         "c=7 d=7"},
        {"SYSWORD outside the system values", "0(On) 193(300,V)", "V:Integer=7", "V=7"},
        {"SYSBIT outside the system bits", "192(200) 6(Q)", "Q:Bit", "Q=0"},
        {"POW of -1 to the power 2147483648", "0(On) 99(X,F,G)", "X:Integer=-1 F:Real=2147483648 G:Real",
         "G=1"},
        // ABS and BCD.
        {"ABS of -2147483648", "0(On) 91(X,Z)", "X:Integer=-2147483648 Z:Integer", "Z=2147483647"},
        {"ABS of -2147483648 into a Real", "0(On) 91(X,F)", "X:Integer=-2147483648 F:Real", "F=2147483648"},
        {"ABS of -5", "0(On) 91(X,Z)", "X:Integer=-5 Z:Integer", "Z=5"},
        {"ABS of a Real", "0(On) 91(F,G)", "F:Real=-2.5 G:Real", "G=2.5"},
        {"TOBCD of -1 keeps the result", "0(On) 117(X,Z)", "X:Integer=-1 Z:Integer=7", "Z=7"},
        {"TOBCD of nine digits keeps the result", "0(On) 117(X,D)", "X:Integer=123456789 D:Double_word=7",
         "D=7"},
        {"TOBCD of five digits into a Word keeps it", "0(On) 117(X,W)", "X:Integer=12345 W:Word=7", "W=7"},
        {"TOBCD of 1234", "0(On) 117(X,W)", "X:Integer=1234 W:Word", "W=4660"},
        {"TOBCD of 99 into a Byte", "0(On) 117(X,B)", "X:Integer=99 B:Byte", "B=153"},
        {"FROMBCD of a digit above 9 keeps the result", "0(On) 118(X,Z)", "X:Integer=26 Z:Integer=7", "Z=7"},
        {"FROMBCD of 99999 into a Word keeps it", "0(On) 118(D,W)", "D:Double_word=629145 W:Word=7", "W=7"},
        {"FROMBCD of 16#1234", "0(On) 118(X,Z)", "X:Integer=4660 Z:Integer", "Z=1234"},
        // Constants with an exponent.
        {"MUL of the constant 3e38 into a Real", "0(On) 86(3e38,1,G)", "G:Real", "G=3e38"},
        {"MOV of the constants 1.5E-3 and -2e-5", "0(On) 18(1.5E-3,F) ; 0(On) 18(-2e-5,G)", "F:Real G:Real",
         "F=0.0015 G=-0.00002"},
        // A sum compared further is its signed value whatever the operands.
        {"ADEAD of a Real above a whole threshold plus hysteresis", "0(On) 65(F,X,Y,Q)",
         "F:Real=0 X:Integer=-10 Y:Integer=3 Q:Bit", "Q=1"},
        {"ADEAD of a Real -5 above -10 plus 3", "0(On) 65(F,X,Y,Q)",
         "F:Real=-5 X:Integer=-10 Y:Integer=3 Q:Bit", "Q=1"},
        {"ADEAD of a Real above a Double word threshold 0 minus 3", "0(On) 65(F,D,Y,Q)",
         "F:Real=-1 D:Double_word=0 Y:Integer=-3 Q:Bit", "Q=1"},
        {"ADEAD of an Integer above a whole threshold plus hysteresis", "0(On) 65(Z,X,Y,Q)",
         "Z:Integer=0 X:Integer=-10 Y:Integer=3 Q:Bit", "Q=1"},
        {"ADEAD of a Real against a Real threshold and a whole hysteresis", "0(On) 65(F,G,Y,Q)",
         "F:Real=-6.5 G:Real=-10 Y:Integer=3 Q:Bit", "Q=1"},
        // Timers count in steps of their time base: 30 days in seconds is
        // reached (its count set where the month ends).
        {"TON of 30 days in seconds reaches its preset", "0(On) 22(Q,P,=s,E,,C) ; 0(On) 20(M,C)",
         "P:Integer=2592000 M:Integer=2592000 E:Integer C:Integer Q:Bit", "Q=1 E=2592000"},
        {"TONR of 30 days in seconds reaches its preset", "0(On) 25(Q,P,=s,E,,C,0) ; 0(On) 20(M,C)",
         "P:Integer=2592000 M:Integer=2592000 E:Integer C:Integer Q:Bit", "Q=1 E=2592000"},
        {"TONR of a Double word preset of 30 days in seconds", "0(On) 25(Q,D,=s,E,,C,0) ; 0(On) 20(M,C)",
         "D:Double_word=2592000 M:Integer=2592000 E:Integer C:Integer Q:Bit", "Q=1 E=2592000"},
        {"TP of 30 days in seconds ends at its preset", "0(On) 24(Q,P,=s,E,,C) ; 0(On) 20(M,C)",
         "P:Integer=2592000 M:Integer=2592000 E:Integer C:Integer Q:Bit", "Q=0 E=2592000"},
        {"TOF of 30 days in seconds ends at its preset", "0(Off) 23(Q,P,=s,E,,C) ; 0(On) 20(M,C)",
         "Off:Bit P:Integer=2592000 M:Integer=2592000 E:Integer C:Integer Q:Bit=1", "Q=0 E=2592000"},
        {"TON a second short of 30 days", "0(On) 22(Q,P,=s,E,,C) ; 0(On) 20(M,C)",
         "P:Integer=2592000 M:Integer=2591999 E:Integer C:Integer Q:Bit", "Q=0 E=2591999"},
        // AFILTER into a whole number reaches a steady input.
        {"AFILTER into an Integer reaches 27648 with the factor 10", "0(On) 64(X,10,Z)",
         "X:Integer=27648 Z:Integer=27646", "Z=27648"},
        {"AFILTER into an Integer reaches 27648 with the factor 100", "0(On) 64(X,100,Z)",
         "X:Integer=27648 Z:Integer=27647", "Z=27648"},
        {"AFILTER into an Integer reaches -27648 from above", "0(On) 64(X,10,Z)",
         "X:Integer=-27648 Z:Integer=-27647", "Z=-27648"},
        {"AFILTER into a Word moves on where the step truncates to nothing", "0(On) 64(X,100,W)",
         "X:Integer=27648 W:Word=27639", "W=27642"},
        {"AFILTER of a Real 27648.5 into an Integer settles at 27648", "0(On) 64(F,10,Z)",
         "F:Real=27648.5 Z:Integer=27647", "Z=27648"},
        {"AFILTER into an Integer still takes big steps", "0(On) 64(X,2,Z)", "X:Integer=800 Z:Integer=0",
         "Z=700"},
        {"AFILTER into a Real", "0(On) 64(X,4,F)", "X:Integer=64 F:Real=0", "F=37"},
        // NOT, shifts and rotates in the width of their input.
        {"NOT of a Word 0 into an Integer", "0(On) 107(W,Z)", "W:Word=0 Z:Integer", "Z=65535"},
        {"NOT of a Byte 15 into a Word", "0(On) 107(K,W)", "K:Byte=15 W:Word", "W=240"},
        {"NOT of an Integer 0", "0(On) 107(X,Z)", "X:Integer=0 Z:Integer", "Z=-1"},
        {"NOT of the constant 15 into a Double word", "0(On) 107(15,D)", "D:Double_word", "D=4294967280"},
        {"SHL of a Word 32769 by 1 into an Integer", "0(On) 108(W,1,Z)", "W:Word=32769 Z:Integer", "Z=2"},
        {"SHL of a Byte 1 by 8 into a Word", "0(On) 108(K,8,W)", "K:Byte=1 W:Word=7", "W=0"},
        {"SHR of a Byte 128 by 7", "0(On) 109(K,7,L)", "K:Byte=128 L:Byte", "L=1"},
        {"ROL of a Byte 129 by 1", "0(On) 110(K,1,L)", "K:Byte=129 L:Byte", "L=3"},
        {"ROR of a Word 1 by 1", "0(On) 111(W,1,V)", "W:Word=1 V:Word", "V=32768"},
        {"ROR of a Byte 1 by 9 into an Integer", "0(On) 111(K,N,Z)", "K:Byte=1 N:Integer=9 Z:Integer",
         "Z=128"},
        {"ROL of a Word 32768 by -1", "0(On) 110(W,N,Z)", "W:Word=32768 N:Integer=-1 Z:Integer", "Z=16384"},
        {"ROL of a Double word 2147483648 by 1", "0(On) 110(D,1,E)", "D:Double_word=2147483648 E:Double_word",
         "E=1"},
        // Counters at the Integer's ends; LIMIT, MIN and MAX one way.
        {"CTD stops at the Integer minimum", "0(On) 28(Q,5,C,0)", "C:Integer=-2147483647 Q:Bit",
         "C=-2147483648 Q=1"},
        {"CTD does not pass the Integer minimum", "0(On) 28(Q,5,C,0)", "C:Integer=-2147483648 Q:Bit",
         "C=-2147483648"},
        {"CTUD counting down stops at the Integer minimum", "0(On) 29(Q,5,C,0,,1)",
         "C:Integer=-2147483647 Q:Bit", "C=-2147483648 Q=0"},
        {"LIMIT with the low limit above the high one", "0(On) 103(L,X,H,Z)",
         "L:Integer=10 X:Integer=7 H:Integer=5 Z:Integer", "Z=5"},
        {"LIMIT with the low limit above the high one and the value above both", "0(On) 103(L,X,H,Z)",
         "L:Integer=10 X:Integer=20 H:Integer=5 Z:Integer", "Z=5"},
        {"MIN of not a number and 5 either way",
         "0(On) 86(F,10,G) ; 0(On) 85(G,G,N) ; 0(On) 101(N,X,A) ; 0(On) 101(X,N,B)",
         "F:Real=3e38 G:Real N:Real X:Integer=5 A:Integer=7 B:Integer=7", "A=5 B=5"},
        {"MAX of not a number and 5 either way into Reals",
         "0(On) 86(F,10,G) ; 0(On) 85(G,G,N) ; 0(On) 102(N,X,A) ; 0(On) 102(X,N,B)",
         "F:Real=3e38 G:Real N:Real X:Integer=5 A:Real B:Real", "A=5 B=5"},
        {"LIMIT of not a number gives the low limit",
         "0(On) 86(F,10,G) ; 0(On) 85(G,G,N) ; 0(On) 103(L,N,H,R)",
         "F:Real=3e38 G:Real N:Real L:Integer=2 H:Integer=5 R:Real=7", "R=2"},
        {"GMAX of Reals with a not-a-number member", "0(On) 86(F,10,G) ; 0(On) 85(G,G,a) ; 0(On) 79(=S,R)",
         "F:Real=3e38 G:Real a:Real b:Real=5 S:{a,b} R:Real", "R=5"},
        {"GMIN of Reals with a not-a-number member", "0(On) 86(F,10,G) ; 0(On) 85(G,G,a) ; 0(On) 80(=S,R)",
         "F:Real=3e38 G:Real a:Real b:Real=5 S:{a,b} R:Real", "R=5"},
        {"SCALE with equal input limits keeps the result", "0(On) 100(F,L,H,M,N,X)",
         "F:Real=1 L:Real=2 H:Real=2 M:Real=10 N:Real=20 X:Integer=7", "X=7"},
        {"SCALE with equal whole input limits keeps a Real result", "0(On) 100(X,L,L,M,N,R)",
         "X:Integer=1 L:Integer=2 M:Integer=10 N:Integer=20 R:Real=7.5", "R=7.5"},
        // A whole number into a narrower one keeps its low bits. (ABS writes
        // an Integer or a Real only: its result goes on by a move.)
        {"ABS of -70000 into a Word keeps the low bits", "0(On) 91(X,Z) ; 0(On) 18(Z,W)",
         "X:Integer=-70000 Z:Integer W:Word", "W=4464"},
        {"ABS of -70000 into a Byte keeps the low bits", "0(On) 91(X,Z) ; 0(On) 18(Z,K)",
         "X:Integer=-70000 Z:Integer K:Byte", "K=112"},
        {"MOV of -70000 into a Word keeps the low bits", "0(On) 18(X,W)", "X:Integer=-70000 W:Word",
         "W=61072"},
        {"ABS of a Real -70000.5 into a Word", "0(On) 91(F,G) ; 0(On) 18(G,W)",
         "F:Real=-70000.5 G:Real W:Word", "W=65535"},
        {"ABS of -5 into a Double word", "0(On) 91(X,Z) ; 0(On) 18(Z,D)",
         "X:Integer=-5 Z:Integer D:Double_word", "D=5"},
        {"GMAX of Integers into a Word keeps the low bits", "0(On) 79(=G,W)",
         "a:Integer=70000 b:Integer=1 G:{a,b} W:Word", "W=4464"},
        {"GMIN of Integers into a Byte keeps the low bits", "0(On) 80(=G,K)",
         "a:Integer=300 b:Integer=1000 G:{a,b} K:Byte", "K=44"},
    };
    for (RungResults::Row &row : rows)
        row.variables.prepend(on);
    return rows;
}

// What follows a box with an output bit runs on that output, whatever the
// box's input does, and sees the output of this scan: the box is evaluated
// once every path into it is decided, before what follows it. Each box as
// drawn alone and with a branch joining before it. The runs pass no time: a
// timer's time is up once its counter holds its preset's steps, written as
// the 1 ms function would have counted them.
QVector<RungResults::Row> boxOutputRows()
{
    const QString branch = QStringLiteral(" / 0(B)>1");
    const QString counter = QStringLiteral("27(Q,3,CV,R) 6(Y)");
    const QString counterVariables = QStringLiteral("In:Bit A:Bit B:Bit R:Bit Q:Bit Y:Bit CV:Integer");
    const QString timerVariables = QStringLiteral("In:Bit A:Bit B:Bit Q:Bit Y:Bit E:Integer C:Integer");
    const QString offDelay = QStringLiteral("23(Q,50,=ms,E,,C) 6(Y)");
    const QString pulse = QStringLiteral("24(Q,30,=ms,E,,C) 6(Y)");
    const QString onDelay = QStringLiteral("22(Q,50,=ms,E,,C) 6(Y)");
    const QString blinker = QStringLiteral("26(Q,0,0) 6(Y)");
    return {
        {"CTU → coil, the input released and after a reset", "0(In) " + counter, counterVariables, "",
         "In=1 > CV=1 Q=0 Y=0 ; In=0 > ; In=1 > CV=2 ; In=0 > ; In=1 > CV=3 Q=1 Y=1 ; In=0 > CV=3 Q=1 Y=1 ; "
         "> Q=1 Y=1 ; R=1 > CV=0 Q=0 Y=0 ; R=0 > Q=0 Y=0"},
        {"CTU → coil, a branch before the counter", "0(A) " + counter + branch, counterVariables, "",
         "A=1 > CV=1 Y=0 ; A=0 > ; B=1 > CV=2 ; B=0 > ; A=1 B=1 > CV=3 Q=1 Y=1 ; A=0 > CV=3 Y=1 ; "
         "B=0 > Q=1 Y=1 ; R=1 > CV=0 Q=0 Y=0"},
        {"TOF → coil, during and after its delay", "0(In) " + offDelay, timerVariables, "",
         "In=1 > Q=1 Y=1 ; In=0 > Q=1 Y=1 ; > Q=1 Y=1 ; C=50 > Q=0 Y=0 ; > Q=0 Y=0 ; In=1 > Q=1 Y=1"},
        {"TOF → coil, a branch before the timer", "0(A) " + offDelay + branch, timerVariables, "",
         "B=1 > Q=1 Y=1 ; B=0 > Q=1 Y=1 ; C=50 > Q=0 Y=0 ; A=1 > Q=1 Y=1 ; A=0 > Q=1 Y=1"},
        {"TP → coil, a short press", "0(In) " + pulse, timerVariables, "",
         "In=1 > Q=1 Y=1 ; In=0 > Q=1 Y=1 ; > Q=1 Y=1 ; C=30 > Q=0 Y=0 ; > Q=0 Y=0"},
        {"TP → coil, a branch before the timer", "0(A) " + pulse + branch, timerVariables, "",
         "B=1 > Q=1 Y=1 ; B=0 > Q=1 Y=1 ; C=30 > Q=0 Y=0 ; A=1 > Q=1 Y=1"},
        {"TON → coil", "0(In) " + onDelay, timerVariables, "",
         "In=1 > Q=0 Y=0 ; > Q=0 Y=0 ; C=50 > Q=1 Y=1 ; > Q=1 Y=1 ; In=0 > Q=0 Y=0"},
        {"TON → coil, a branch before the timer", "0(A) " + onDelay + branch, timerVariables, "",
         "B=1 > Q=0 Y=0 ; C=50 > Q=1 Y=1 ; A=1 B=0 > Q=1 Y=1 ; A=0 > Q=0 Y=0"},
        {"a blinker → coil", "0(In) " + blinker, timerVariables, "",
         "In=1 > Q=1 Y=1 ; > Q=0 Y=0 ; > Q=1 Y=1 ; In=0 > Q=0 Y=0"},
        {"a blinker → coil, a branch before the blinker", "0(A) " + blinker + branch, timerVariables, "",
         "B=1 > Q=1 Y=1 ; > Q=0 Y=0 ; B=0 A=1 > Q=1 Y=1 ; A=0 > Q=0 Y=0"},
        {"a counter in a branch beside a coil", "0(In) 6(X) / <0 27(Q,2,CV,R) 6(Y)",
         "In:Bit R:Bit X:Bit Q:Bit Y:Bit CV:Integer", "",
         "In=1 > X=1 CV=1 Y=0 ; In=0 > X=0 ; In=1 > X=1 CV=2 Q=1 Y=1 ; In=0 > X=0 Q=1 Y=1 ; R=1 > Q=0 Y=0"},
        {"a counter, a timer and a coil in series", "0(In) 27(CQ,2,CV,R) 22(TQ,0,=ms,E,,C) 6(Y)",
         "In:Bit R:Bit CQ:Bit TQ:Bit Y:Bit CV:Integer E:Integer C:Integer", "",
         "In=1 > CV=1 CQ=0 TQ=0 Y=0 ; In=0 > ; In=1 > CQ=1 TQ=1 Y=1 ; In=0 > CQ=1 TQ=1 Y=1 ; "
         "R=1 > CQ=0 TQ=0 Y=0"},
        {"a counter's output counted by a second counter", "0(In) 27(Q1,2,CV1,R) 27(Q2,2,CV2,R2) 6(Y)",
         "In:Bit R:Bit R2:Bit Q1:Bit Q2:Bit Y:Bit CV1:Integer CV2:Integer", "",
         "In=1 > ; In=0 > ; In=1 > Q1=1 CV2=1 Y=0 ; In=0 > CV2=1 ; R=1 > Q1=0 CV2=1 ; R=0 In=1 > CV1=1 ; "
         "In=0 > ; In=1 > Q1=1 CV2=2 Q2=1 Y=1 ; In=0 > Q1=1 Q2=1 Y=1"},
        {"GLIMIT → coil", "0(En) 198(=G,5,Q) 6(Y)", "En:Bit a:Integer=10 G:{a} Q:Bit Y:Bit", "",
         "En=1 > Q=1 Y=1 ; a=0 > Q=0 Y=0 ; a=10 En=0 > Q=0 Y=0 ; En=1 > Q=1 Y=1"},
        {"PIDTPO → coil",
         "199(9,PV,SP,OUT,T,100,SV,ACT,ST,=Isitma,=Optimum,KP,KI,KD,AT,=Oransal,0) ; 0(Run) 201(9) ; "
         "0(En) 156(9,Q) 6(Y)",
         "En:Bit Run:Bit OUT:Integer Q:Bit Y:Bit PV:Integer SP:Integer T:Integer=600000 SV:Bit ACT:Bit "
         "ST:Integer KP:Real KI:Real KD:Real AT:Bit",
         "", "En=1 OUT=500 > Q=1 Y=1 ; OUT=0 > Q=0 Y=0 ; OUT=500 En=0 > Q=0 Y=0 ; En=1 > Q=1 Y=1"},
        // Boxes without an output bit pass the rung's power on, a compare
        // its power and its condition.
        {"an ADD and a compare pass the rung's power", "0(En) 84(S,1,S) 6(Y) ; 0(En) 13(X,5) 6(Z)",
         "En:Bit S:Integer X:Integer Y:Bit Z:Bit", "",
         "En=1 X=6 > S=1 Y=1 Z=1 ; X=4 > S=2 Y=1 Z=0 ; X=6 En=0 > S=2 Y=0 Z=0"},
        // The analog threshold is a compare: what follows it carries the
        // rung's power and its output, which holds while the rung does not
        // reach the box (the input falling below the threshold meanwhile
        // clears it only once the rung reaches the box again).
        {"ADEAD → coil", "0(En) 65(X,50,5,Q) 6(Y)", "En:Bit X:Integer Q:Bit Y:Bit", "",
         "En=1 X=56 > Q=1 Y=1 ; En=0 > Q=1 Y=0 ; X=40 > Q=1 Y=0 ; En=1 > Q=0 Y=0 ; X=56 > Q=1 Y=1"},
        {"ADEAD → coil, a branch before the threshold", "0(A) 65(X,50,5,Q) 6(Y)" + branch,
         "A:Bit B:Bit X:Integer Q:Bit Y:Bit", "",
         "B=1 X=56 > Q=1 Y=1 ; B=0 > Q=1 Y=0 ; X=40 > Q=1 Y=0 ; A=1 > Q=0 Y=0 ; X=52 > Q=0 Y=0 ; "
         "X=56 > Q=1 Y=1 ; X=52 > Q=1 Y=1"},
    };
}

// Rungs as the editor draws them, rows joined by wires, run scan by scan with
// their inputs changed between scans, as a PLC engineer reads them: a
// contact reads its operand as it stood when its rung began (an output of
// its own rung: the value of the scan before), the rung's outputs are what
// all its paths compute, an object fed by several paths acts once a scan,
// two coils of one operand on one page OR, and a coil read on a rung below
// gives this scan's value, on a rung above the last scan's. A jump is taken
// once its rung has written its outputs, and lands before everything of its
// label's rung. What follows a box with an output bit runs on its output
// (the rows of boxOutputRows()).
QVector<RungResults::Row> shapeRows()
{
    const QString sealIn =
        QStringLiteral("Start=1 > Motor=1 ; Start=0 > Motor=1 ; > Motor=1 ; Stop=1 > Motor=0 ; Stop=0 > Motor=0");
    const QString sealInVariables = QStringLiteral("Start:Bit Stop:Bit Motor:Bit");
    const QString rejoin = QStringLiteral("0(A) 0(B) 8(X) 89(N) 84(S,1,S) / <0 0(C)>2");
    const QString rejoinVariables = QStringLiteral("A:Bit B:Bit C:Bit X:Bit N:Integer S:Integer");
    // A PID channel run by the manual/automatic command, its manual value
    // 250; its period is far beyond the runs, so only the rung writes the
    // output, never the PID.
    const auto manualAutomatic = [](int channel) {
        return QStringLiteral("199(%1,PV,SP,OUT,T,100,SV,ACT,ST,=Isitma,=Optimum,KP,KI,KD,AT,=Oransal,0) ; "
                              "0(En) 209(%1,250)")
            .arg(channel);
    };
    const QString pidVariables =
        QStringLiteral("PV:Integer SP:Integer T:Integer=600000 SV:Bit ACT:Bit ST:Integer "
                       "KP:Real KI:Real KD:Real AT:Bit");
    QVector<RungResults::Row> rows{
        {"seal-in", "0(Start) 1(Stop) 6(Motor) / 0(Motor)>1", sealInVariables, "", sealIn},
        {"seal-in, its hold row drawn above", "0(Motor)>2 / 0(Start) 1(Stop) 6(Motor)", sealInVariables, "",
         sealIn},
        {"seal-in with an inverted coil", "0(Start) 1(Stop) 7(Idle) / 1(Idle)>1",
         "Start:Bit Stop:Bit Idle:Bit=1", "",
         "Start=1 > Idle=0 ; Start=0 > Idle=0 ; > Idle=0 ; Stop=1 > Idle=1 ; Stop=0 > Idle=1"},
        // The wire after the timer carries its output of this scan; the
        // branch's contact reads the output as it stood before the timer
        // was evaluated, the last scan's.
        {"a timer's output read in a branch of its own rung", "0(En) 22(T,0,=ms,E,,C) 6(Y) / 0(T)>2",
         "En:Bit T:Bit Y:Bit E:Integer C:Integer", "",
         "En=1 > T=1 Y=1 ; > T=1 Y=1 ; En=0 > T=0 Y=1 ; > T=0 Y=0"},
        {"GLIMIT's output read in a branch above it", "0(En) 0(Q) 6(Y) / <0 198(=G,5,Q)",
         "En:Bit a:Integer=10 G:{a} Q:Bit Y:Bit", "", "En=1 > Q=1 Y=0 ; > Q=1 Y=1 ; En=0 > Q=0 Y=0"},
        {"a rising-edge coil read in a branch above it", "0(En) 0(P) 6(Y) / <0 9(P)", "En:Bit P:Bit Y:Bit",
         "", "En=1 > P=1 Y=0 ; > P=0 Y=1 ; > P=0 Y=0"},
        {"a coil read on the next rung", "0(A) 6(Q) ; 0(Q) 6(Y)", "A:Bit Q:Bit Y:Bit", "",
         "A=1 > Q=1 Y=1 ; A=0 > Q=0 Y=0"},
        {"a coil read on a rung above", "0(Q) 6(Y) ; 0(A) 6(Q)", "A:Bit Q:Bit Y:Bit", "",
         "A=1 > Q=1 Y=0 ; > Y=1 ; A=0 > Q=0 Y=1 ; > Y=0"},
        {"double coils on two rungs", "0(A) 6(Q) ; 0(B) 6(Q)", "A:Bit B:Bit Q:Bit", "",
         "A=1 > Q=1 ; A=0 B=1 > Q=1 ; B=0 > Q=0 ; A=1 B=1 > Q=1"},
        {"a rung between double coils reads the first one's value", "0(A) 6(Q) ; 0(Q) 6(Y) ; 0(B) 6(Q)",
         "A:Bit B:Bit Q:Bit Y:Bit", "", "A=1 > Q=1 Y=1 ; A=0 B=1 > Q=1 Y=0 ; B=0 > Q=0 Y=0"},
        {"two rows into one coil", "0(A) 6(Q) / 0(B)>1", "A:Bit B:Bit Q:Bit", "",
         "A=1 > Q=1 ; A=0 B=1 > Q=1 ; B=0 > Q=0"},
        {"a branch rejoining before a toggle, an increment and an ADD, one path live", rejoin,
         rejoinVariables, "", "A=1 B=1 > X=1 N=1 S=1 ; A=0 > X=1 N=1 S=1 ; A=1 > X=0 N=2 S=2"},
        {"a branch rejoining before a toggle, an increment and an ADD, both paths live", rejoin,
         rejoinVariables, "", "A=1 B=1 C=1 > X=1 N=1 S=1 ; A=0 > X=1 N=1 S=1 ; A=1 > X=0 N=2 S=2"},
        {"a branch rejoining before a toggle, an increment and an ADD, live from the start", rejoin,
         "A:Bit=1 B:Bit=1 C:Bit=1 X:Bit N:Integer S:Integer", "",
         "> X=1 N=1 S=1 ; > S=2 ; > S=3 ; > S=4 ; > X=1 N=1 S=5"},
        {"a jump beside a coil of its rung", "0(En) 36(5) / <0 6(Q) ; 1(En) 6(P) ; 37(5) 6(R)",
         "En:Bit Q:Bit P:Bit R:Bit", "", "En=1 > Q=1 P=0 R=1 ; En=0 > Q=0 P=1 R=1"},
        {"a jump to a label below the first row of its rung", "0(J) 36(6) ; 0(B) 6(Q) / 37(6) 0(C)>1",
         "J:Bit B:Bit C:Bit Q:Bit", "", "B=1 > Q=1 ; B=0 J=1 > Q=0 ; J=0 C=1 > Q=1 ; C=0 > Q=0"},
        {"PID manual/automatic writes its manual value only without power", manualAutomatic(7),
         "En:Bit OUT:Integer " + pidVariables, "",
         "En=1 OUT=400 > OUT=400 ACT=1 ; > OUT=400 ; En=0 > OUT=250 ACT=0 ; OUT=400 > OUT=250 ; "
         "En=1 OUT=600 > OUT=600 ACT=1"},
        {"PID manual/automatic with power from the start leaves the output alone", manualAutomatic(8),
         "En:Bit=1 OUT:Integer=400 " + pidVariables, "",
         "> OUT=400 ACT=1 ; > OUT=400 ; > OUT=400 ; > OUT=400 ; > OUT=400 ACT=1"},
    };
    return rows + boxOutputRows();
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        clearCompilerFolder();
        // The editor's view of the memory, made before the simulator starts.
        QVERIFY2(cl_vMemory.cl_fAttach(kMemoryName, kMemorySize), qPrintable(cl_vMemory.cl_fError()));
        std::fill_n(cl_vMemory.cl_fData(), kMemorySize, 0);
    }

    void cleanup() { cl_vMemory.cl_fDetach(); }

    // Every row in one project, built and run once three ways: scan by scan
    // in the PC simulator, by the build's simulator start, and as the
    // controller's Cortex-M3 image in the module emulator. Each way must give
    // the row's value.
    void rungsComputeTheSameRightValuesEverywhere_data()
    {
        QTest::addColumn<int>("row");
        const QVector<RungResults::Row> rows = rungRows();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(rows.at(i).name)) << i;
    }

    void rungsComputeTheSameRightValuesEverywhere()
    {
        QFETCH(int, row);
        if (!cl_oRungs) {
            cl_oRungs = std::make_unique<RungResults>(rungRows());
            QString failure;
            QVERIFY2(cl_oRungs->run(&failure), qPrintable(failure));
        }
        QStringList wrong;
        for (const QString &way : RungResults::ways()) {
            // A way that failed as a whole (a simulator that died) is named;
            // the others still show what they gave.
            if (!cl_oRungs->failure(way).isEmpty()) {
                wrong << way + ": " + cl_oRungs->failure(way);
                continue;
            }
            for (const QString &name : cl_oRungs->checked(row)) {
                const QString got = cl_oRungs->value(way, row, name);
                const QString wanted = cl_oRungs->expected(row, name);
                if (got != wanted)
                    wrong << QStringLiteral("%1: %2=%3, wanted %4").arg(way, name, got, wanted);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    // The shapes in one project, run once three ways: scan by scan in the PC
    // simulator and as the controller's Cortex-M3 image, each step checked;
    // the build's simulator, which runs freely, checks the rows that write
    // nothing, on their last step.
    void rungShapesComputeWhatThePageShows_data()
    {
        QTest::addColumn<int>("row");
        const QVector<RungResults::Row> rows = shapeRows();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(rows.at(i).name)) << i;
    }

    void rungShapesComputeWhatThePageShows()
    {
        QFETCH(int, row);
        if (!cl_oShapes) {
            cl_oShapes = std::make_unique<RungResults>(shapeRows());
            QString failure;
            QVERIFY2(cl_oShapes->run(&failure), qPrintable(failure));
        }
        QStringList wrong;
        for (const QString &way : RungResults::ways()) {
            if (!cl_oShapes->failure(way).isEmpty()) {
                wrong << way + ": " + cl_oShapes->failure(way);
                continue;
            }
            for (const int step : cl_oShapes->checkedSteps(way, row)) {
                for (const QString &name : cl_oShapes->checked(row, step)) {
                    const QString got = cl_oShapes->value(way, row, step, name);
                    const QString wanted = cl_oShapes->expected(row, step, name);
                    if (got != wanted)
                        wrong << QStringLiteral("%1, scan %2: %3=%4, wanted %5")
                                     .arg(way)
                                     .arg(step + 1)
                                     .arg(name, got, wanted);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void runsAndSharesItsValues()
    {
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QCOMPARE(p.cl_vMode, 1);
        QCOMPARE(p.cl_vSimulationsStarted, 1);
        QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        QVERIFY(simulator && simulator->state() == QProcess::Running);
        QCOMPARE(simulator->workingDirectory(), compilerFolder());
        QVERIFY(QFileInfo(compilerFolder() + "ladder").isExecutable());

        unsigned char *block = cl_vMemory.cl_fData();
        const int contact = offsetOf(p, "Basla");
        const int coil = offsetOf(p, "Calis");
        // The contact's operand set in the memory, as the editor's tick sets
        // it (the program's start-up sets operands to their power-on values
        // once): the simulator's coil follows.
        QTRY_VERIFY((block[contact] = 1, block[coil] == 1));
        block[contact] = 0;
        QTRY_COMPARE(int(block[coil]), 0);
        QVERIFY(p.cl_vWarnings.isEmpty());
    }

    // The README's rung built for the PC and run for a counted number of
    // scans (one per simulated millisecond): a contact on from the first
    // scan, a timer, a coil after it. The coil follows the timer's output in
    // the same scan, on and off: after an on-delay timer it is off until the
    // time is up, after a pulse timer it goes off with the pulse though the
    // input stays on. The timer counts the runtime's milliseconds: its
    // counter slot holds the steps of the time base gone by, its hidden work
    // variable the milliseconds of the step under way. The counting starts
    // in the second scan, the first that finds the timer's rung run.
    void aCoilAfterATimerFollowsItsOutput_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("timeBase"); // the time base chosen
        QTest::addColumn<int>("scans");
        QTest::addColumn<int>("counted"); // milliseconds the timer counted
        QTest::addColumn<int>("elapsed"); // in steps of the time base
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("coil");
        // 20 × 100 ms.
        QTest::newRow("on-delay, half its time") << 22 << "100ms" << 1001 << 1000 << 10 << 0 << 0;
        QTest::newRow("on-delay, a scan before its time") << 22 << "100ms" << 2000 << 1999 << 19 << 0 << 0;
        QTest::newRow("on-delay, its output and the coil on")
            << 22 << "100ms" << 2001 << 2000 << 20 << 1 << 1;
        QTest::newRow("on-delay, a scan later") << 22 << "100ms" << 2002 << 2000 << 20 << 1 << 1;
        // 20 × 10 ms.
        QTest::newRow("accumulating, a scan before its time") << 25 << "10ms" << 200 << 199 << 19 << 0 << 0;
        QTest::newRow("accumulating, its output and the coil on")
            << 25 << "10ms" << 201 << 200 << 20 << 1 << 1;
        QTest::newRow("accumulating, a scan later") << 25 << "10ms" << 202 << 200 << 20 << 1 << 1;
        // 20 × 10 ms of pulse from the first scan, the input held: the coil
        // follows the output in its scan, on and off.
        QTest::newRow("pulse, its output and the coil on") << 24 << "10ms" << 1 << 0 << 0 << 1 << 1;
        QTest::newRow("pulse, a scan later") << 24 << "10ms" << 2 << 1 << 0 << 1 << 1;
        QTest::newRow("pulse, a scan before its end") << 24 << "10ms" << 200 << 199 << 19 << 1 << 1;
        QTest::newRow("pulse, its output and the coil off") << 24 << "10ms" << 201 << 200 << 20 << 0 << 0;
        QTest::newRow("pulse, a scan after its end") << 24 << "10ms" << 202 << 200 << 20 << 0 << 0;
        QTest::newRow("pulse, long after") << 24 << "10ms" << 1000 << 200 << 20 << 0 << 0;
    }

    void aCoilAfterATimerFollowsItsOutput()
    {
        QFETCH(int, command);
        QFETCH(QString, timeBase);
        QFETCH(int, scans);
        QFETCH(int, counted);
        QFETCH(int, elapsed);
        QFETCH(int, output);
        QFETCH(int, coil);
        // The README's controller: its CPU class runs the millisecond
        // oscillator the timers count by.
        cpusiniflari::kaydet();
        PipelineProject p(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        p.operand(QStringLiteral("Basla"), QStringLiteral("Bit"))->cl_vPowerOnValue = QStringLiteral("1");
        p.operand(QStringLiteral("Gecen"), QStringLiteral("Integer"));
        p.operand(QStringLiteral("Sayac"), QStringLiteral("Integer"));
        // The time base as the operand pop-up keeps a choice: the item and its place.
        _cl_operandDataDeger *base = p.operand(QStringLiteral("kybcombo_1"), QStringLiteral("Combo"));
        base->cl_vPowerOnValue = timeBase;
        base->cl_vText = QString::number(QStringList{"ms", "10ms", "100ms", "s"}.indexOf(timeBase));
        base->cl_vHidden = true;
        _cl_layer *main = p.page();
        QStringList timerSlots{"Sure_doldu", "20", "kybcombo_1", "Gecen", "", "Sayac"};
        if (command == 25)
            timerSlots << QStringLiteral("0"); // never reset
        if (command == 24)
            timerSlots << QString(); // the pulse's memory of the rung
        _cl_object *timer = p.place(main, command, 1, 1, timerSlots);
        p.rung(main, {p.place(main, 0, 0, 1, {"Basla"}), timer, p.place(main, 6, 2, 1, {"Calis"})});

        // Taken back after, unset when it was not set: an empty value would
        // let a later simulator run no scan at all.
        const bool limited = qEnvironmentVariableIsSet("LUMERA_SIM_SCANS");
        const QByteArray limit = qgetenv("LUMERA_SIM_SCANS");
        qputenv("LUMERA_SIM_SCANS", QByteArray::number(scans));
        const auto restore = qScopeGuard([limited, &limit] {
            if (limited)
                qputenv("LUMERA_SIM_SCANS", limit);
            else
                qunsetenv("LUMERA_SIM_SCANS");
        });
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(),
                 qPrintable((p.warningTexts() + p.findingTexts()).join('\n')));
        QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        QVERIFY(simulator->waitForFinished(60000));
        QCOMPARE(simulator->exitCode(), 0);

        const unsigned char *block = cl_vMemory.cl_fData();
        const auto integer = [&](const char *name) {
            qint32 value = 0;
            memcpy(&value, block + offsetOf(p, name), sizeof value);
            return int(value);
        };
        // The milliseconds of the step under way lie in the timer's last slot.
        const auto generated = p.cl_vGen.cl_vGeneratedVariables.find(
            QStringLiteral("tempvar_%1_%2").arg(timer->cl_vItemNo).arg(timer->cl_fSlotCount() - 1));
        QVERIFY(generated != p.cl_vGen.cl_vGeneratedVariables.end());
        qint32 inStep = 0;
        memcpy(&inStep, block + generated->second->cl_vBlockOffset, sizeof inStep);
        const int bases = QStringList{"ms", "10ms", "100ms", "s"}.indexOf(timeBase);
        const int step = QList<int>{1, 10, 100, 1000}.value(bases);
        QCOMPARE(integer("Sayac"), elapsed);
        QCOMPARE(integer("Sayac") * step + int(inStep), counted);
        QCOMPARE(integer("Gecen"), elapsed);
        QCOMPARE(int(block[offsetOf(p, "Basla")]), 1);
        QCOMPARE(int(block[offsetOf(p, "Sure_doldu")]), output);
        QCOMPARE(int(block[offsetOf(p, "Calis")]), coil);
    }

    // Every digital point the configuration offers for a CPU reaches or
    // leaves the program: a rung from the last input to the last output
    // (and one from the first to the first), the controller's inputs all on.
    // Scan by scan in the PC simulator, in the build's simulator, and as the
    // controller's image, whose firmware serves as many points as the module
    // opens its input and output drivers with: the model's own counts.
    void everyPointOfTheCpuReachesTheProgram_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        // The RZV family's two ends (one class serves all eight; every model's
        // counts are checked with the CPU classes).
        QTest::newRow("RZV-196R") << "RZV-196R" << 9 << 6;
        QTest::newRow("RZV-496T") << "RZV-496T" << 9 << 6;
        QTest::newRow("RLQ-164R") << "RLQ-164R" << 6 << 4;
        QTest::newRow("RLQ-2118R") << "RLQ-2118R" << 11 << 8;
        QTest::newRow("RLQ-2108T") << "RLQ-2108T" << 10 << 8;
        QTest::newRow("RLQ-286UA") << "RLQ-286UA" << 8 << 6;
        QTest::newRow("RLQ-276TC") << "RLQ-276TC" << 7 << 6;
        QTest::newRow("RLQ-244L") << "RLQ-244L" << 4 << 4;
    }

    void everyPointOfTheCpuReachesTheProgram()
    {
        QFETCH(QString, model);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        cpusiniflari::kaydet();
        PipelineProject p(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(model, 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        QCOMPARE(p.cl_vKonfig->cl_fCPUGirisSayisi(), inputs);
        QCOMPARE(p.cl_vKonfig->cl_fCPUCikisSayisi(), outputs);
        const auto point = [&p](const QString &image, int index) -> _cl_operandDataDeger * {
            const QString system = QStringLiteral("mem->%1[%2]").arg(image).arg(index);
            for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
                _cl_operandDataDeger *operand = p.cl_vOperands->cl_vSlots[slot];
                if (operand && operand->cl_vSystemName == system)
                    return operand;
            }
            return nullptr;
        };
        _cl_operandDataDeger *firstIn = point("IP", 0), *lastIn = point("IP", inputs - 1);
        _cl_operandDataDeger *firstOut = point("QP", 0), *lastOut = point("QP", outputs - 1);
        QVERIFY(firstIn && lastIn && firstOut && lastOut);
        _cl_layer *main = p.page();
        p.rung(main,
               {p.place(main, 0, 0, 1, {lastIn->cl_vName}), p.place(main, 6, 1, 1, {lastOut->cl_vName})});
        p.rung(main,
               {p.place(main, 0, 0, 2, {firstIn->cl_vName}), p.place(main, 6, 1, 2, {firstOut->cl_vName})});
        // The images: inputs at 0, outputs after them, the force-to-1 image
        // (the simulator's inputs) third.
        const int image = lastOut->cl_vHwOffset - (outputs - 1);
        const int force1 = 3 * image;
        QCOMPARE(lastIn->cl_vHwOffset, inputs - 1);

        // The controller: past its start-up delay, its inputs all on, then all off.
        QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(),
                 qPrintable((p.warningTexts() + p.findingTexts()).join('\n')));
        QFile file(compilerFolder() + QStringLiteral("ladder.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        ControllerRun controller;
        QString failure;
        QVERIFY2(controller.start(file.readAll(), &failure), qPrintable(failure));
        QByteArray shown;
        // The start-up delay: four cycles that run no rung.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(controller.cycle(QByteArray(inputs, 0), outputs, &shown, &failure), qPrintable(failure));
        QCOMPARE(shown.toHex(), QByteArray(outputs, '\0').toHex());
        QByteArray lit(outputs, '\0');
        lit[0] = lit[outputs - 1] = 1;
        QVERIFY2(controller.cycle(QByteArray(inputs, 1), outputs, &shown, &failure), qPrintable(failure));
        QCOMPARE(shown.toHex(), lit.toHex());
        QVERIFY2(controller.cycle(QByteArray(inputs, 0), outputs, &shown, &failure), qPrintable(failure));
        QCOMPARE(shown.toHex(), QByteArray(outputs, '\0').toHex());
        // Opened with the model's own counts: no more points than it has.
        QCOMPARE(controller.inputCount(), inputs);
        QCOMPARE(controller.outputCount(), outputs);

        // The PC simulator scan by scan: the last input on, then off.
        p.generateLists();
        QVERIFY(p.cl_vGen.cl_fLadderCCompile());
        QVERIFY(writeDataFile(QStringLiteral("compiler/ladder.c"), p.cl_vGen.cl_vGeneratedCode));
        const QString folder = compilerFolder();
        QProcess compiler;
        compiler.setWorkingDirectory(folder);
        compiler.start(QStandardPaths::findExecutable(QStringLiteral("gcc")),
                       simulatoroptions::compile() + simulatoroptions::link() +
                           QStringList{"-I" + folder, "-O0", "-o", "stepdriver", "ladder.c",
                                       fixturePath(QStringLiteral("build/simdriver.c")),
                                       "-L" + folder + "lib", "-lkyb", "-lm"});
        QVERIFY(compiler.waitForFinished(120000));
        QVERIFY2(compiler.exitCode() == 0, compiler.readAllStandardError().constData());
        const QString in = QStringLiteral("b%1").arg(force1 + inputs - 1);
        const QString out = QStringLiteral("?b%1").arg(lastOut->cl_vHwOffset);
        QProcess driver;
        driver.setWorkingDirectory(folder);
        driver.start(folder + QStringLiteral("stepdriver"),
                     {"init", in + "=1", "scan", out, in + "=0", "scan", out});
        QVERIFY(driver.waitForFinished(60000));
        QCOMPARE(driver.exitCode(), 0);
        const QStringList answers = QString::fromUtf8(driver.readAllStandardOutput())
                                        .split('\n', Qt::SkipEmptyParts)
                                        .filter(QRegularExpression(QStringLiteral("^b\\d+=")));
        QCOMPARE(answers, QStringList({out.mid(1) + "=1", out.mid(1) + "=0"}));

        // The build's simulator, as the editor starts it, running freely: the
        // last input forced on through the shared block.
        const bool limited = qEnvironmentVariableIsSet("LUMERA_SIM_SCANS");
        const QByteArray limit = qgetenv("LUMERA_SIM_SCANS");
        qunsetenv("LUMERA_SIM_SCANS");
        const auto restore = qScopeGuard([limited, &limit] {
            if (limited)
                qputenv("LUMERA_SIM_SCANS", limit);
        });
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        unsigned char *block = cl_vMemory.cl_fData();
        block[force1 + inputs - 1] = 1;
        QTRY_COMPARE_WITH_TIMEOUT(int(block[lastOut->cl_vHwOffset]), 1, 30000);
        block[force1 + inputs - 1] = 0;
        QTRY_COMPARE_WITH_TIMEOUT(int(block[lastOut->cl_vHwOffset]), 0, 30000);
    }

    void itsDeathLeavesSimulation_data()
    {
        QTest::addColumn<bool>("byTheEditor");
        QTest::newRow("killed") << false;
        QTest::newRow("stopped by the editor") << true;
    }

    void itsDeathLeavesSimulation()
    {
        QFETCH(bool, byTheEditor);
        PipelineProject p;
        p.smallProgram(1);
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        if (byTheEditor) {
            // The editor leaves the mode first and then closes the process.
            p.cl_fStopSimulation();
            QCOMPARE(simulator->state(), QProcess::NotRunning);
            QCoreApplication::processEvents();
            QVERIFY(p.cl_vWarnings.isEmpty());
            QCOMPARE(p.cl_vSimulationsEnded, 0);
        } else {
            simulator->kill();
            QTRY_COMPARE(p.cl_vMode, 0);
            QCOMPARE(p.warningTexts(), QStringList{kCodeProblem + " (1)"});
            QCOMPARE(p.cl_vSimulationsEnded, 1);
        }
    }

    void aSecondBuildReusesTheProcess()
    {
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY(p.cl_vPipeline.cl_fCompileSimulator());
        QProcess *first = p.cl_vPipeline.cl_fSimulatorProcess();
        // A second build while the first runs: the old program is ended
        // without a report, the same process object runs the new one.
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QCOMPARE(p.cl_vPipeline.cl_fSimulatorProcess(), first);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(p.cl_vSimulationsStarted, 2);
        QVERIFY(p.cl_vWarnings.isEmpty());
        // One set of notifications: its death is reported once.
        first->kill();
        QTRY_COMPARE(p.cl_vMode, 0);
        QCoreApplication::processEvents();
        QCOMPARE(p.warningTexts(), QStringList{kCodeProblem + " (1)"});
    }

    // The simulator the pipeline links and the runtime library are programs
    // of the host's own kind (64-bit), as told by an independent reader; the
    // simulator is linked at a fixed address, which keeps the 32-bit address
    // words of the program text valid.
    void simulatorAndRuntimeAreNativePrograms()
    {
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        QVERIFY(!readelf.isEmpty());
        const auto headers = [&readelf](const QString &file) {
            QProcess tool;
            tool.start(readelf, {QStringLiteral("-h"), file});
            tool.waitForFinished(30000);
            return QString::fromLatin1(tool.readAllStandardOutput());
        };
        const QString ownKind = headers(QCoreApplication::applicationFilePath());
        const QRegularExpression machine(QStringLiteral("Machine:\\s*([^\\n]+)"));
        const QString ownMachine = machine.match(ownKind).captured(1);
        QVERIFY(ownKind.contains(QRegularExpression(QStringLiteral("Class:\\s*ELF64"))));

        const QString simulator = headers(compilerFolder() + "ladder");
        QVERIFY2(simulator.contains(QRegularExpression(QStringLiteral("Class:\\s*ELF64"))), qPrintable(simulator));
        QCOMPARE(machine.match(simulator).captured(1), ownMachine);
        QVERIFY2(simulator.contains(QRegularExpression(QStringLiteral("Type:\\s*EXEC"))), qPrintable(simulator));

        // Every member of the runtime archive.
        const QString runtime = headers(compilerFolder() + "lib/libkyb.a");
        const int members = runtime.count(QStringLiteral("ELF Header:"));
        QVERIFY2(members >= 3, qPrintable(runtime));
        QCOMPARE(runtime.count(QRegularExpression(QStringLiteral("Class:\\s*ELF64"))), members);
        QCOMPARE(runtime.count(QStringLiteral("Machine:                           ") + ownMachine), members);
    }

    void outputLinesWithErrorsReachTheFindList()
    {
        // A simulator program of the test's own: what it writes up to a zero
        // byte on its standard output, and its error output, are read.
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY(writeScript(compilerFolder() + "ladder",
                            "printf 'scan error: watchdog\\nrunning\\000error after the zero\\n'\n"
                            "echo 'simulator: error on the error stream' >&2\n"
                            "exec sleep 60"));
        QVERIFY(p.cl_vPipeline.cl_fStartSimulator());
        QTRY_COMPARE(p.findingTexts().size(), 2);
        QStringList texts = p.findingTexts();
        texts.sort();
        QCOMPARE(texts, (QStringList{"scan error: watchdog", "simulator: error on the error stream"}));
        for (const BuildProject::Finding &finding : p.cl_vFindings)
            QCOMPARE(finding.kind, -1);
    }

    void failuresLeaveTheModeAlone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing parameter") << "missing"
                                           << "Eksik parametre girişi! (1)";
        QTest::newRow("51 retentive operands on CPU type 1")
            << "retentive"
            << "Kalıcı operand adedi :51, en fazla 50 olabilir. (1)";
        QTest::newRow("validation") << "validation"
                                    << "Hata var, lütfen listeyi kontrol ediniz. (1)";
        QTest::newRow("compile error") << "compile"
                                       << "Derleme hatası (1)";
        // An array that takes the variable block past the memory the
        // simulator shares with the editor: the program is not built.
        QTest::newRow("variables past the shared memory") << "variables"
                                                          << "Derleme hatası (1)";
        QTest::newRow("link error") << "link"
                                    << "Link hatası (1)";
        QTest::newRow("simulator does not start")
            << "start"
            << "Simülatör başlatılamadı: derlenen program bu bilgisayarda çalıştırılamıyor (";
        QTest::newRow("no host compiler")
            << "nogcc"
            << "Simülatör derlenemedi: bilgisayarda PC derleyicisi (gcc) bulunamadı. Çevrimdışı simülasyon "
               "için gcc kurulu olmalıdır. (1)";
        QTest::newRow("no CPU") << "nocpu"
                                << "Donanım yapılandırmasında CPU yok: program derlenemez! (1)";
    }

    void failuresLeaveTheModeAlone()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        PipelineProject p;
        if (fault == "nocpu")
            p.page();
        else
            p.smallProgram(1);
        if (fault == "missing")
            p.rung(p.cl_vPages.front().get(), {p.place(p.cl_vPages.front().get(), 1, 0, 3, {""})});
        if (fault == "retentive") {
            for (int i = 0; i < 51; ++i)
                p.operand(QStringLiteral("Kalici%1").arg(i), QStringLiteral("Integer"))->cl_vRetentive = true;
        }
        if (fault == "validation")
            static_cast<RecordingModule *>(p.cl_vKonfig->cl_oSlotlar.value(0).cl_oModul)->cl_vMarkers.clear();
        if (fault == "variables") {
            _cl_operandDataDeger *table = p.operand(QStringLiteral("Buyuk"), QStringLiteral("Integer"));
            table->cl_vIsArray = true;
            table->cl_vArraySize = 8000; // 32000 bytes
        }
        int program = -1;
        if (fault == "compile")
            program = p.cProgram(QStringLiteral("Calis = ;"));
        // Stand-in compilers that compile for real and fail the link, or
        // leave a simulator that cannot be started.
        const QString realCompile = QStringLiteral("case \" $* \" in *\" -c \"*) exec gcc \"$@\";; esac\n");
        if (fault == "link")
            QVERIFY(writeScript(compilerFolder() + "gnu/bin/gcc",
                                realCompile + "echo 'cannot find -lkyb' >&2\nexit 1"));
        if (fault == "start")
            QVERIFY(writeScript(compilerFolder() + "gnu/bin/gcc",
                                realCompile + "echo 'not a program' > ladder\nchmod a-x ladder\nexit 0"));
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        if (fault == "nogcc")
            qputenv("PATH", emptyPath.path().toLocal8Bit());
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });

        QVERIFY(!p.cl_vPipeline.cl_fCompileSimulator());
        QCOMPARE(p.cl_vMode, 0);
        QCOMPARE(p.cl_vSimulationsStarted, 0);
        QVERIFY(!p.cl_vWarnings.isEmpty());
        const QString last =
            QStringLiteral("%1 (%2)").arg(p.cl_vWarnings.last().text).arg(p.cl_vWarnings.last().level);
        QVERIFY2(last.startsWith(message), qPrintable(p.warningTexts().join('\n')));
        // The simulator entry never touches the busy flag or the build state.
        QVERIFY(!p.cl_vBusy);
        QCOMPARE(p.cl_vStatus, QString());
        const QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        QVERIFY(!simulator || simulator->state() == QProcess::NotRunning);
        // A simulator that could not be built or started says why in the
        // find list too, where it stays after the banner has gone.
        if (fault == "start" || fault == "nogcc")
            QVERIFY2(p.findingTexts().contains(p.cl_vWarnings.last().text), qPrintable(p.findingTexts().join('\n')));
        if (fault == "variables")
            QVERIFY2(
                p.findingTexts().join('\n').contains(QStringLiteral(
                    "the variables take more than the 30720 bytes the simulator shares with the editor")),
                qPrintable(p.findingTexts().join('\n')));
        if (fault == "compile") {
            QVERIFY(!QFileInfo::exists(compilerFolder() + "ladder"));
            bool found = false;
            for (const BuildProject::Finding &finding : p.cl_vFindings)
                found = found || (finding.kind == 1 && finding.page == program);
            QVERIFY2(found, qPrintable(p.findingTexts().join('\n')));
        }
    }

    // A runtime that cannot place the shared memory (here: a name the
    // system refuses) ends at once; the user reads that the simulator did
    // not start and why, not that the program's C code failed, and the
    // simulation is left.
    void aRuntimeThatCannotStartSaysWhy()
    {
        PipelineProject p;
        p.smallProgram(0);
        const QByteArray suffix = qgetenv("LUMERA_SHM_SUFFIX");
        qputenv("LUMERA_SHM_SUFFIX", QByteArray(250, 'x'));
        const auto restore = qScopeGuard([&suffix] { qputenv("LUMERA_SHM_SUFFIX", suffix); });
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QTRY_COMPARE(p.cl_vMode, 0);
        QCOMPARE(p.cl_vSimulationsEnded, 1);
        const QString cause = QStringLiteral("Simülatör başlatılamadı: simülasyon belleği bu bilgisayarda ayrılamadı "
                                             "(paylaşılan bellek açılamadı ya da 2 GB altında yer yok).");
        QCOMPARE(p.warningTexts(), QStringList{cause + " (1)"});
        QVERIFY2(p.findingTexts().contains(cause), qPrintable(p.findingTexts().join('\n')));
    }

private:
    SharedMemory cl_vMemory;
    std::unique_ptr<RungResults> cl_oRungs;
    std::unique_ptr<RungResults> cl_oShapes;
};

LUMERA_TEST_MAIN(TestSimulator)

#include "tst_simulator.moc"
