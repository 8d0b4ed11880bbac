#ifndef VARKO_LGO_H
#define VARKO_LGO_H
/* The engine's only exported entry: runs one analysis with the run files named
   in NAMES.DAT of the working directory. call_code must be 8001; decimal_mode 2
   writes a decimal comma in the report and message files. Returns 0 (normal),
   99 (bad call code), 100+n (input error n), 200+n (runtime error n), a negative
   warning code, or -300 (several kinds of warning). */
#ifdef __cplusplus
extern "C" {
#endif
int LGO(int call_code, int decimal_mode);
#ifdef __cplusplus
}
#endif
#endif
