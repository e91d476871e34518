#pragma once

// The parameter rows of a PID page of the PID panel, as the build tests set
// them up: key, the operand's name without the PID number, and type.
namespace lumera::test {

struct PidPageRow
{
    int key;
    const char *stem;
    const char *type;
};

inline constexpr PidPageRow kPidPageRows[] = {{1, "pid_ProsesDeger", "Integer"},
                                              {2, "pid_SetDeger", "Integer"},
                                              {3, "pid_Cikis", "Integer"},
                                              {4, "pid_AktifPasif", "Bit"},
                                              {5, "pid_kp", "Real"},
                                              {6, "pid_ki", "Real"},
                                              {7, "pid_kd", "Real"},
                                              {8, "pid_CevrimSure", "Integer"},
                                              {9, "pid_Yon", "Integer"},
                                              {10, "pid_CikisTip", "Integer"},
                                              {12, "pid_EmniyetSic", "Integer"},
                                              {13, "pid_Durumu", "Integer"},
                                              {14, "pid_guncelle", "Bit"},
                                              {15, "pid_Sertlik", "Integer"},
                                              {16, "pid_AdaptifTuneEnable", "Bit"}};

} // namespace lumera::test
