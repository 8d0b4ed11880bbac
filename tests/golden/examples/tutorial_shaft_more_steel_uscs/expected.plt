    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  120            0.2000000E+03  0.4144233E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.8018662E+03  0.1282986E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1603644E+04  0.1282915E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2403876E+04  0.1282067E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.3201023E+04  0.1280409E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3994719E+04  0.1278310E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4784867E+04  0.1275965E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5571432E+04  0.1273470E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.6354399E+04  0.1270880E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.7133762E+04  0.1268224E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7133762E+04  0.1141402E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.7133762E+04  0.1037638E+10  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.7133762E+04  0.9511682E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.7133762E+04  0.8780014E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.7133762E+04  0.8152871E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.7133762E+04  0.7609346E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.7133762E+04  0.7133762E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.7133762E+04  0.6714129E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.7133762E+04  0.6341122E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.7133762E+04  0.6007378E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.7133762E+04  0.5707009E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.7303096E+04  0.5564264E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.7560165E+04  0.5498302E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.7817014E+04  0.5437922E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.8073415E+04  0.5382277E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.8329123E+04  0.5330639E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.8584613E+04  0.5282839E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.8839885E+04  0.5238450E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.9094588E+04  0.5196907E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.9348865E+04  0.5157995E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.9602927E+04  0.5121561E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.9856772E+04  0.5087366E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1011040E+05  0.5055200E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1036355E+05  0.5024752E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1061634E+05  0.4995923E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1086891E+05  0.4968643E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1112126E+05  0.4942784E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1137340E+05  0.4918228E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1162533E+05  0.4894874E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1187703E+05  0.4872629E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1237940E+05  0.4830984E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1288075E+05  0.4792838E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1338124E+05  0.4757773E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1388085E+05  0.4725396E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1437958E+05  0.4695374E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1487743E+05  0.4667429E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1537410E+05  0.4641239E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1586988E+05  0.4616692E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1636477E+05  0.4593619E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1685876E+05  0.4571866E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1735184E+05  0.4551303E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1784402E+05  0.4531814E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1833528E+05  0.4513299E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1882561E+05  0.4495669E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1931502E+05  0.4478845E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1980349E+05  0.4462759E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2029102E+05  0.4447347E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2077760E+05  0.4432554E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2126315E+05  0.4418318E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2174773E+05  0.4404604E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2223135E+05  0.4391378E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2271400E+05  0.4378602E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2319566E+05  0.4366242E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2367634E+05  0.4354270E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2415603E+05  0.4342657E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2463471E+05  0.4331378E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2511239E+05  0.4320411E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2558904E+05  0.4309734E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2606467E+05  0.4299328E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2653927E+05  0.4289175E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2701282E+05  0.4279259E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2748532E+05  0.4269564E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2795676E+05  0.4260078E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2842713E+05  0.4250786E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2889642E+05  0.4241677E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2936463E+05  0.4232739E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2983173E+05  0.4223962E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.3029342E+05  0.4214736E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.3073632E+05  0.4203258E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.3113897E+05  0.4186752E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.3245304E+05  0.4088572E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.3344636E+05  0.3964013E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.3435856E+05  0.3844314E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.3505000E+05  0.3713907E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3566304E+05  0.3588734E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3626909E+05  0.3474883E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.3679857E+05  0.3364441E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.3718249E+05  0.3250929E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.3755037E+05  0.3145580E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.3791171E+05  0.3048178E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.3826624E+05  0.2957777E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.3861150E+05  0.2873414E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.3890830E+05  0.2791627E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.3912704E+05  0.2710098E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.3931570E+05  0.2632013E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.3950088E+05  0.2558761E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.3968274E+05  0.2489898E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.3986167E+05  0.2425045E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.4003800E+05  0.2363867E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.4020983E+05  0.2305940E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.4037867E+05  0.2251076E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.4054514E+05  0.2199058E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.4070132E+05  0.2149244E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.4083531E+05  0.2100852E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.4094962E+05  0.2053900E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.4103950E+05  0.2008049E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.4111891E+05  0.1963888E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.4119348E+05  0.1921562E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.4126709E+05  0.1881121E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.4133482E+05  0.1842220E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.4140146E+05  0.1804968E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.4146764E+05  0.1769286E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.4152379E+05  0.1734675E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.4157736E+05  0.1701375E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.4162998E+05  0.1669373E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.4167922E+05  0.1638495E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.4172210E+05  0.1608563E+09  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.4176360E+05  0.1579711E+09  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.4180409E+05  0.1551892E+09  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.4184290E+05  0.1525026E+09  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.4205151E+05  0.1381569E+09  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
    3                                                                                                   Line 6 : number of output p-y curves
  0.7200000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.5688889E-02  0.4806667E+02                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.4551111E-01  0.9613333E+02                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.1536000E+00  0.1442000E+03                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.3640889E+00  0.1922667E+03                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.7111111E+00  0.2403333E+03                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.1228800E+01  0.2884000E+03                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.1951289E+01  0.3364667E+03                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.2912711E+01  0.3845333E+03                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.4147200E+01  0.4326000E+03                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.5688889E+01  0.4806667E+03                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.7571911E+01  0.5287333E+03                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.9830400E+01  0.5768000E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.1249849E+02  0.6248667E+03                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.1561031E+02  0.6729333E+03                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.1920000E+02  0.7210000E+03                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.2040000E+02  0.7210000E+03                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.2400000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.2166850E-01  0.2755666E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.9242591E-01  0.6376523E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1631833E+00  0.8858801E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.2339407E+00  0.1091065E+04                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.3046981E+00  0.1271240E+04                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.3754555E+00  0.1434431E+04                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.4462130E+00  0.1585070E+04                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.5169704E+00  0.1725919E+04                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.5877278E+00  0.1858841E+04                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.6584852E+00  0.1985165E+04                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.7292426E+00  0.2105880E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.8000000E+00  0.2221748E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.1300000E+01  0.3024879E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.1800000E+01  0.3828009E+04                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.1845000E+01  0.3828009E+04                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.1890000E+01  0.3828009E+04                                                                          Line 8(17): y(in), p(lb/in), for sand
  0.4800000E+03   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E-03  0.3646038E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E-03  0.5452098E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E-02  0.6483674E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E-02  0.9695354E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E-01  0.1152978E+04                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E-01  0.1724105E+04                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E+00  0.2050318E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water
  0.2760000E+00  0.2578138E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E+00  0.3065940E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water
  0.8280000E+00  0.3393021E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E+01  0.3646038E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water
  0.2760000E+01  0.4584650E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E+01  0.5452098E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E+02  0.6483674E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water
  0.1131600E+02  0.6483674E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water
  0.1159200E+02  0.6483674E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water
    3  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1353231E+00  0.1879417E-04  0.3000000E+05 -0.7669367E+02  0.1282986E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1312011E+00  0.1794439E+06  0.2952806E+05 -0.8062081E+02  0.1282986E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1270842E+00  0.3559845E+06  0.2903270E+05 -0.8449782E+02  0.1282986E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1229773E+00  0.5294811E+06  0.2851425E+05 -0.8831985E+02  0.1282986E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1188852E+00  0.6997952E+06  0.2797304E+05 -0.9208196E+02  0.1282986E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1148128E+00  0.8667905E+06  0.2740946E+05 -0.9577923E+02  0.1282975E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1107647E+00  0.1030333E+07  0.2682390E+05 -0.9940664E+02  0.1282955E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1067455E+00  0.1190291E+07  0.2621680E+05 -0.1029592E+03  0.1282940E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1027597E+00  0.1346535E+07  0.2558863E+05 -0.1064318E+03  0.1282929E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.9881170E-01  0.1498941E+07  0.2493988E+05 -0.1098193E+03  0.1282920E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.9490575E-01  0.1647385E+07  0.2427107E+05 -0.1131167E+03  0.1282847E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.9104603E-01  0.1791747E+07  0.2358276E+05 -0.1163187E+03  0.1282648E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.8723659E-01  0.1931912E+07  0.2287555E+05 -0.1194202E+03  0.1282482E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.8348139E-01  0.2067767E+07  0.2215004E+05 -0.1224160E+03  0.1282343E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.7978424E-01  0.2199203E+07  0.2140689E+05 -0.1253009E+03  0.1282225E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.7614883E-01  0.2326116E+07  0.2064678E+05 -0.1280697E+03  0.1282124E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.7257874E-01  0.2448405E+07  0.1987041E+05 -0.1307172E+03  0.1281946E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.6907740E-01  0.2565975E+07  0.1907855E+05 -0.1332381E+03  0.1281646E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.6564814E-01  0.2678734E+07  0.1827195E+05 -0.1356274E+03  0.1281384E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.6229414E-01  0.2786595E+07  0.1745143E+05 -0.1378799E+03  0.1281152E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.5901844E-01  0.2889477E+07  0.1661782E+05 -0.1399907E+03  0.1280948E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.5582395E-01  0.2987303E+07  0.1577198E+05 -0.1419546E+03  0.1280766E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.5271342E-01  0.3080002E+07  0.1491482E+05 -0.1437669E+03  0.1280605E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.4968948E-01  0.3167508E+07  0.1404725E+05 -0.1454229E+03  0.1280462E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.4675459E-01  0.3249760E+07  0.1263511E+05 -0.3252894E+03  0.1280251E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.4391108E-01  0.3320285E+07  0.1069530E+05 -0.3213141E+03  0.1280029E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.4116096E-01  0.3379223E+07  0.8783334E+04 -0.3160083E+03  0.1279851E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.3850588E-01  0.3426766E+07  0.6906850E+04 -0.3094864E+03  0.1279713E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.3594721E-01  0.3463148E+07  0.5072803E+04 -0.3018624E+03  0.1279609E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.3348596E-01  0.3488643E+07  0.3287469E+04 -0.2932493E+03  0.1279537E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3112287E-01  0.3503562E+07  0.1556443E+04 -0.2837591E+03  0.1279496E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.2885836E-01  0.3508246E+07 -0.1153386E+03 -0.2735016E+03  0.1279483E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.2669255E-01  0.3503064E+07 -0.1723598E+04 -0.2625848E+03  0.1279498E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2462531E-01  0.3488410E+07 -0.3264693E+04 -0.2511137E+03  0.1279538E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2265622E-01  0.3464695E+07 -0.4735605E+04 -0.2391903E+03  0.1279605E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.2078459E-01  0.3432350E+07 -0.6133916E+04 -0.2269133E+03  0.1279697E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1900953E-01  0.3391818E+07 -0.7457789E+04 -0.2143777E+03  0.1279814E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.1732988E-01  0.3343548E+07 -0.8705945E+04 -0.2016744E+03  0.1279958E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.1574426E-01  0.3287999E+07 -0.9877638E+04 -0.1888899E+03  0.1280130E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1425111E-01  0.3225632E+07 -0.1097263E+05 -0.1761064E+03  0.1280329E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.1284866E-01  0.3156907E+07 -0.1199115E+05 -0.1634013E+03  0.1280479E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.1153497E-01  0.3082281E+07 -0.1293390E+05 -0.1508472E+03  0.1280602E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.1030792E-01  0.3002208E+07 -0.1380197E+05 -0.1385114E+03  0.1280740E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.9165262E-02  0.2917132E+07 -0.1459688E+05 -0.1264566E+03  0.1280895E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.8104589E-02  0.2827486E+07 -0.1532046E+05 -0.1147398E+03  0.1281069E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.7123374E-02  0.2733695E+07 -0.1597492E+05 -0.1034127E+03  0.1281263E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.6218968E-02  0.2636164E+07 -0.1656273E+05 -0.9252195E+02  0.1281480E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.5388618E-02  0.2535289E+07 -0.1708662E+05 -0.8210842E+02  0.1281722E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.4629478E-02  0.2431443E+07 -0.1754957E+05 -0.7220772E+02  0.1281992E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.3938615E-02  0.2324984E+07 -0.1795474E+05 -0.6284998E+02  0.1282125E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.3313035E-02  0.2216249E+07 -0.1830547E+05 -0.5406005E+02  0.1282211E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.2749679E-02  0.2105556E+07 -0.1860522E+05 -0.4585744E+02  0.1282308E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.2245435E-02  0.1993200E+07 -0.1885756E+05 -0.3825633E+02  0.1282417E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.1797144E-02  0.1879456E+07 -0.1906613E+05 -0.3126560E+02  0.1282541E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.1401608E-02  0.1764575E+07 -0.1923459E+05 -0.2488889E+02  0.1282683E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.1055597E-02  0.1648789E+07 -0.1936663E+05 -0.1912466E+02  0.1282845E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.7558556E-03  0.1532305E+07 -0.1946591E+05 -0.1396623E+02  0.1282918E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.4991121E-03  0.1415310E+07 -0.1953601E+05 -0.9401965E+01  0.1282925E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2820834E-03  0.1297968E+07 -0.1958046E+05 -0.5415262E+01  0.1282932E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.1014766E-03  0.1180424E+07 -0.1960266E+05 -0.1984617E+01  0.1282940E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.4600684E-04  0.1062801E+07 -0.1954264E+05  0.2199066E+02  0.1282951E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.1636678E-03  0.9459648E+06 -0.1923799E+05  0.7956003E+02  0.1282964E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.2547849E-03  0.8319872E+06 -0.1862150E+05  0.1259372E+03  0.1282981E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.3225568E-03  0.7225386E+06 -0.1775740E+05  0.1620950E+03  0.1282986E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.3700546E-03  0.6189214E+06 -0.1670401E+05  0.1890373E+03  0.1282986E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.4001857E-03  0.5221061E+06 -0.1551356E+05  0.2077775E+03  0.1282986E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.4156667E-03  0.4327678E+06 -0.1423227E+05  0.2193188E+03  0.1282986E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.4190045E-03  0.3513226E+06 -0.1290040E+05  0.2246374E+03  0.1282986E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.4124844E-03  0.2779623E+06 -0.1155248E+05  0.2246697E+03  0.1282986E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.3981647E-03  0.2126886E+06 -0.1021757E+05  0.2203002E+03  0.1282986E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.3778771E-03  0.1553445E+06 -0.8919610E+04  0.2123542E+03  0.1282986E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.3532306E-03  0.1056443E+06 -0.7677775E+04  0.2015908E+03  0.1282986E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.3256198E-03  0.6320075E+05 -0.6506905E+04  0.1886993E+03  0.1282986E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.2962356E-03  0.2755004E+05 -0.5417916E+04  0.1742970E+03  0.1282986E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.2660784E-03 -0.1826145E+04 -0.4418239E+04  0.1589287E+03  0.1282986E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.2359724E-03 -0.2548088E+05 -0.3512249E+04  0.1430679E+03  0.1282986E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.2065813E-03 -0.4398503E+05 -0.2701689E+04  0.1271187E+03  0.1282986E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.1784245E-03 -0.5791266E+05 -0.1986075E+04  0.1114192E+03  0.1282986E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.1518927E-03 -0.6782887E+05 -0.1363081E+04  0.9624551E+02  0.1282986E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.1272641E-03 -0.7427986E+05 -0.8288957E+03  0.8181618E+02  0.1282986E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.1047198E-03 -0.7778505E+05 -0.3785549E+03  0.6829741E+02  0.1282986E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.8435808E-04 -0.7883110E+05 -0.6238234E+01  0.5580816E+02  0.1282986E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.6620834E-04 -0.7786761E+05  0.2944631E+03  0.4442561E+02  0.1282986E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.5024353E-04 -0.7530436E+05  0.5303114E+03  0.3419050E+02  0.1282986E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.3639172E-04 -0.7150984E+05  0.7082201E+03  0.2511240E+02  0.1282986E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.2454645E-04 -0.6681086E+05  0.8350817E+03  0.1717478E+02  0.1282986E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1457586E-04 -0.6149322E+05  0.9173868E+03  0.1026026E+02  0.1282986E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.6330747E-05 -0.5580586E+05  0.9616159E+03  0.4482776E+01  0.1282986E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.3484824E-06 -0.4995681E+05  0.9743195E+03 -0.2482156E+00  0.1282986E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.5625947E-05 -0.4411642E+05  0.9614826E+03 -0.4030773E+01  0.1282986E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.9665525E-05 -0.3842089E+05  0.9284938E+03 -0.6965478E+01  0.1282986E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.1262703E-04 -0.3297589E+05  0.8801394E+03 -0.9152675E+01  0.1282986E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.1466325E-04 -0.2786021E+05  0.8206107E+03 -0.1069023E+02  0.1282986E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1591772E-04 -0.2312922E+05  0.7535247E+03 -0.1167176E+02  0.1282986E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.1652319E-04 -0.1881829E+05  0.6819535E+03 -0.1218532E+02  0.1282986E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.1660064E-04 -0.1494592E+05  0.6084602E+03 -0.1231245E+02  0.1282986E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.1625871E-04 -0.1151671E+05  0.5351403E+03 -0.1212750E+02  0.1282986E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.1559362E-04 -0.8524035E+04  0.4636658E+03 -0.1169734E+02  0.1282986E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.1468935E-04 -0.5952412E+04  0.3953301E+03 -0.1108121E+02  0.1282986E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.1361807E-04 -0.3779679E+04  0.3310941E+03 -0.1033080E+02  0.1282986E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.1244072E-04 -0.1978833E+04  0.2716303E+03 -0.9490464E+01  0.1282986E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.1120785E-04 -0.5196333E+03  0.2173661E+03 -0.8597602E+01  0.1282986E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.9960402E-05  0.6300558E+03  0.1685241E+03 -0.7683069E+01  0.1282986E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.8730631E-05  0.1503151E+04  0.1251598E+03 -0.6771679E+01  0.1282986E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.7543038E-05  0.2132457E+04  0.8719655E+02 -0.5882743E+01  0.1282986E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.6415280E-05  0.2549973E+04  0.5445644E+02 -0.5030628E+01  0.1282986E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.5359073E-05  0.2786371E+04  0.2668860E+02 -0.4225319E+01  0.1282986E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.4381051E-05  0.2870643E+04  0.3593713E+01 -0.3472976E+01  0.1282986E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.3483578E-05  0.2829871E+04 -0.1515462E+02 -0.2776470E+01  0.1282986E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.2665510E-05  0.2689130E+04 -0.2989175E+02 -0.2135907E+01  0.1282986E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.1922897E-05  0.2471482E+04 -0.4094681E+02 -0.1549113E+01  0.1282986E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.1249633E-05  0.2198052E+04 -0.4863047E+02 -0.1012105E+01  0.1282986E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.6380453E-06  0.1888173E+04 -0.5322534E+02 -0.5195191E+00  0.1282986E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.7943897E-07  0.1559581E+04 -0.5497898E+02 -0.6502513E-01  0.1282986E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.4354063E-06  0.1228640E+04 -0.5409919E+02  0.3582870E+00  0.1282986E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.9157764E-06  0.9105902E+03 -0.5075171E+02  0.7575403E+00  0.1282986E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.1370596E-05  0.6198067E+03 -0.4505994E+02  0.1139716E+01  0.1282986E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.1808024E-05  0.3700494E+03 -0.3710686E+02  0.1511311E+01  0.1282986E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.2235068E-05  0.1746973E+03 -0.2693894E+02  0.1877994E+01  0.1282986E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.2657211E-05  0.4695196E+02 -0.1457216E+02  0.2244268E+01  0.1282986E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.3078036E-05  0.0000000E+00  0.0000000E+00  0.2613118E+01  0.1282986E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.6178452E+00  0.1200000E+07  0.6000000E+05 -0.1272293E+03  0.1282939E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.5988242E+00  0.1561514E+07  0.5921713E+05 -0.1337290E+03  0.1282939E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.5798469E+00  0.1918205E+07  0.5839550E+05 -0.1401449E+03  0.1282497E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.5609235E+00  0.2269840E+07  0.5753567E+05 -0.1464678E+03  0.1282167E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.5420638E+00  0.2616190E+07  0.5663820E+05 -0.1526884E+03  0.1281526E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.5232776E+00  0.2957028E+07  0.5570374E+05 -0.1587970E+03  0.1280821E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.5045745E+00  0.3292133E+07  0.5473300E+05 -0.1647834E+03  0.1280116E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.4859640E+00  0.3621287E+07  0.5372674E+05 -0.1706369E+03  0.1279182E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.4674555E+00  0.3944277E+07  0.5268579E+05 -0.1763463E+03  0.1278418E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.4490580E+00  0.4260897E+07  0.5161105E+05 -0.1818999E+03  0.1277422E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.4307805E+00  0.4570945E+07  0.5050350E+05 -0.1872850E+03  0.1276519E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.4126320E+00  0.4874224E+07  0.4936417E+05 -0.1924886E+03  0.1275640E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.3946210E+00  0.5170547E+07  0.4819422E+05 -0.1974965E+03  0.1274645E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.3767561E+00  0.5459730E+07  0.4699485E+05 -0.2022937E+03  0.1273780E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.3590455E+00  0.5741600E+07  0.4576737E+05 -0.2068641E+03  0.1272846E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.3414972E+00  0.6015990E+07  0.4451321E+05 -0.2111903E+03  0.1271915E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.3241193E+00  0.6282744E+07  0.4323388E+05 -0.2152534E+03  0.1271090E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.3069192E+00  0.6541713E+07  0.4193102E+05 -0.2190329E+03  0.1270183E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.2899046E+00  0.6792759E+07  0.4060640E+05 -0.2225064E+03  0.1269310E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.2730827E+00  0.7035757E+07  0.3926194E+05 -0.2256490E+03  0.1268525E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.2564604E+00  0.7270591E+07  0.3789969E+05 -0.2284330E+03  0.5598785E+12              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2403056E+00  0.7497108E+07  0.3652166E+05 -0.2309117E+03  0.5513927E+12              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.2246403E+00  0.7715215E+07  0.3512970E+05 -0.2330753E+03  0.5461220E+12              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.2094835E+00  0.7924829E+07  0.3372573E+05 -0.2349143E+03  0.5413951E+12              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1948538E+00  0.8125881E+07  0.3085872E+05 -0.7207555E+03  0.5371340E+12              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1807686E+00  0.8300877E+07  0.2651316E+05 -0.7277652E+03  0.5336145E+12              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1672435E+00  0.8449561E+07  0.2214158E+05 -0.7294260E+03  0.5307645E+12              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1542914E+00  0.8571871E+07  0.1778282E+05 -0.7234935E+03  0.5285143E+12              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1419233E+00  0.8668019E+07  0.1348315E+05 -0.7097328E+03  0.5267972E+12              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1301475E+00  0.8738498E+07  0.9275396E+04 -0.6928503E+03  0.5255689E+12              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1189702E+00  0.8783914E+07  0.5160225E+04 -0.6788735E+03  0.5247908E+12              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1083956E+00  0.8804771E+07  0.1148529E+04 -0.6583583E+03  0.5244369E+12              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.9842528E-01  0.8801806E+07 -0.2721046E+04 -0.6315002E+03  0.5244872E+12              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.8905914E-01  0.8775986E+07 -0.6411506E+04 -0.5986531E+03  0.5249261E+12              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.8029488E-01  0.8728494E+07 -0.9888487E+04 -0.5603407E+03  0.5257421E+12              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.7212829E-01  0.8660710E+07 -0.1312130E+05 -0.5172639E+03  0.5269267E+12              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.6455341E-01  0.8574186E+07 -0.1608400E+05 -0.4703016E+03  0.5284733E+12              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.5756261E-01  0.8470615E+07 -0.1879551E+05 -0.4335346E+03  0.5303722E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.5114677E-01  0.8351322E+07 -0.2136107E+05 -0.4216549E+03  0.5326353E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.4529538E-01  0.8216736E+07 -0.2385000E+05 -0.4079858E+03  0.5352838E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.3999660E-01  0.8067352E+07 -0.2625239E+05 -0.3928120E+03  0.5383562E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.3523729E-01  0.7903719E+07 -0.2856024E+05 -0.3764722E+03  0.5418598E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.3100308E-01  0.7726427E+07 -0.3076774E+05 -0.3593599E+03  0.5458639E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.2727844E-01  0.7536097E+07 -0.3287158E+05 -0.3419220E+03  0.5504257E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.2404668E-01  0.7333360E+07 -0.3487132E+05 -0.3246550E+03  0.5556213E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.2129007E-01  0.7118839E+07 -0.3677251E+05 -0.3090761E+03  0.1175957E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.1875139E-01  0.6893149E+07 -0.3853665E+05 -0.2789716E+03  0.1268979E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.1640827E-01  0.6657376E+07 -0.4012362E+05 -0.2500190E+03  0.1269773E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1425389E-01  0.6412565E+07 -0.4154065E+05 -0.2223233E+03  0.1270659E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.1228119E-01  0.6159713E+07 -0.4279555E+05 -0.1959756E+03  0.1271462E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.1048290E-01  0.5899772E+07 -0.4389664E+05 -0.1710534E+03  0.1272299E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.8851539E-02  0.5633640E+07 -0.4485266E+05 -0.1476205E+03  0.1273238E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.7379468E-02  0.5362161E+07 -0.4567270E+05 -0.1257268E+03  0.1274062E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.6058911E-02  0.5086126E+07 -0.4636611E+05 -0.1054092E+03  0.1274917E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.4881971E-02  0.4806267E+07 -0.4694241E+05 -0.8669102E+02  0.1275886E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.3840644E-02  0.4523261E+07 -0.4741123E+05 -0.6958241E+02  0.1276650E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.2926867E-02  0.4237724E+07 -0.4778222E+05 -0.5408084E+02  0.1277495E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.2132510E-02  0.3950216E+07 -0.4806497E+05 -0.4017090E+02  0.1278406E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.1449391E-02  0.3661239E+07 -0.4826896E+05 -0.2782451E+02  0.1279081E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.8693188E-03  0.3371241E+07 -0.4840344E+05 -0.1700160E+02  0.1279875E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.3840718E-03  0.3080611E+07 -0.4900519E+05 -0.1835812E+03  0.1280604E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.1457398E-04  0.2783355E+07 -0.4953468E+05  0.7084512E+01  0.1281159E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.3350087E-03  0.2486339E+07 -0.4901665E+05  0.1655909E+03  0.1281846E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.5856158E-03  0.2195270E+07 -0.4763701E+05  0.2942904E+03  0.1282229E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.7745883E-03  0.1914783E+07 -0.4556707E+05  0.3956878E+03  0.1282501E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.9098126E-03  0.1648530E+07 -0.4296288E+05  0.4723773E+03  0.1282846E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.9987748E-03  0.1399273E+07 -0.4001106E+05  0.5115602E+03  0.1282925E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1048472E-02  0.1168425E+07 -0.3689794E+05  0.5261462E+03  0.1282941E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1065383E-02  0.9565111E+06 -0.3370945E+05  0.5366862E+03  0.1282963E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.1055454E-02  0.7639128E+06 -0.3046768E+05  0.5439033E+03  0.1282986E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.1024090E-02  0.5908907E+06 -0.2719111E+05  0.5482855E+03  0.1282986E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.9761459E-03  0.4376036E+06 -0.2389571E+05  0.5501801E+03  0.1282986E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.9159228E-03  0.3041205E+06 -0.2065282E+05  0.5307846E+03  0.1282986E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.8471662E-03  0.1897439E+06 -0.1756512E+05  0.4984496E+03  0.1282986E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.7730855E-03  0.9331052E+05 -0.1468448E+05  0.4617643E+03  0.1282986E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.6963866E-03  0.1350008E+05 -0.1203254E+05  0.4222129E+03  0.1282986E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.6193088E-03 -0.5111077E+05 -0.9622641E+04  0.3810884E+03  0.1282986E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.5436652E-03 -0.1020022E+06 -0.7460882E+04  0.3394980E+03  0.1282986E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.4708837E-03 -0.1406710E+06 -0.5547273E+04  0.2983715E+03  0.1282986E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.4020494E-03 -0.1685978E+06 -0.3876744E+04  0.2584716E+03  0.1282986E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.3379459E-03 -0.1872186E+06 -0.2440112E+04  0.2204056E+03  0.1282986E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.2790956E-03 -0.1979037E+06 -0.1224978E+04  0.1846393E+03  0.1282986E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.2257985E-03 -0.2019407E+06 -0.2165295E+03  0.1515101E+03  0.1282986E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.1781677E-03 -0.2005222E+06  0.6017279E+03  0.1212423E+03  0.1282986E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1361634E-03 -0.1947379E+06  0.1247337E+04  0.9396066E+02  0.1282986E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.9962342E-04 -0.1855699E+06  0.1738334E+04  0.6970498E+02  0.1282986E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.6829043E-04 -0.1738915E+06  0.2091662E+04  0.4807108E+02  0.1282986E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.4183676E-04 -0.1604815E+06  0.2324748E+04  0.2962444E+02  0.1282986E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.1988613E-04 -0.1460042E+06  0.2456115E+04  0.1416441E+02  0.1282986E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.2032312E-05 -0.1310161E+06  0.2502976E+04  0.1456073E+01  0.1282986E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.1214526E-04 -0.1159749E+06  0.2481087E+04 -0.8752502E+01  0.1282986E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.2306862E-04 -0.1012481E+06  0.2404666E+04 -0.1672124E+02  0.1282986E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.3115102E-04 -0.8712268E+05  0.2286370E+04 -0.2271062E+02  0.1282986E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.3678879E-04 -0.7381437E+05  0.2137312E+04 -0.2697559E+02  0.1282986E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.4035536E-04 -0.6147678E+05  0.1967103E+04 -0.2976078E+02  0.1282986E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.4219692E-04 -0.5021022E+05  0.1783930E+04 -0.3129683E+02  0.1282986E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.4262961E-04 -0.4007007E+05  0.1594646E+04 -0.3179777E+02  0.1282986E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.4193794E-04 -0.3107442E+05  0.1404875E+04 -0.3145918E+02  0.1282986E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.4037435E-04 -0.2321112E+05  0.1219126E+04 -0.3045721E+02  0.1282986E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.3815946E-04 -0.1644415E+05  0.1040910E+04 -0.2894814E+02  0.1282986E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.3548315E-04 -0.1071923E+05  0.8728600E+03 -0.2706849E+02  0.1282986E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.3250607E-04 -0.5968703E+04  0.7168478E+03 -0.2493558E+02  0.1282986E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.2936151E-04 -0.2115828E+04  0.5740960E+03 -0.2264833E+02  0.1282986E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.2615758E-04  0.9217193E+03  0.4452858E+03 -0.2028842E+02  0.1282986E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.2297951E-04  0.3228878E+04  0.3306560E+03 -0.1792150E+02  0.1282986E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.1989205E-04  0.4890844E+04  0.2300956E+03 -0.1559862E+02  0.1282986E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.1694182E-04  0.5991233E+04  0.1432269E+03 -0.1335764E+02  0.1282986E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.1415970E-04  0.6610713E+04  0.6947963E+02 -0.1122477E+02  0.1282986E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.1156307E-04  0.6826064E+04  0.8157450E+01 -0.9215960E+01  0.1282986E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.9157980E-05  0.6709603E+04 -0.4150565E+02 -0.7338405E+01  0.1282986E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.6941158E-05  0.6328921E+04 -0.8029655E+02 -0.5591897E+01  0.1282986E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.4901923E-05  0.5746895E+04 -0.1089828E+03 -0.3970175E+01  0.1282986E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.3023943E-05  0.5021911E+04 -0.1282799E+03 -0.2462202E+01  0.1282986E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.1286876E-05  0.4208260E+04 -0.1388266E+03 -0.1053378E+01  0.1282986E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.3321093E-06  0.3356663E+04 -0.1411669E+03  0.2732860E+00  0.1282986E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.1856908E-05  0.2514885E+04 -0.1357389E+03  0.1536055E+01  0.1282986E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.3311141E-05  0.1728392E+04 -0.1228706E+03  0.2753372E+01  0.1282986E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.4716875E-05  0.1041010E+04 -0.1027821E+03  0.3942794E+01  0.1282986E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.6093400E-05  0.4955629E+03 -0.7559397E+02  0.5119919E+01  0.1282986E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.7456019E-05  0.1344301E+03 -0.4134226E+02  0.6297318E+01  0.1282986E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.8814866E-05  0.0000000E+00  0.0000000E+00  0.7483437E+01  0.1282986E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1050770E+00 -0.7243063E+07  0.6000000E+05 -0.7049385E+02  0.5615958E+12              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1048449E+00 -0.6884285E+07  0.5956407E+05 -0.7481634E+02  0.5615958E+12              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1041714E+00 -0.6528113E+07  0.5910237E+05 -0.7908180E+02  0.1270231E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1033129E+00 -0.6174751E+07  0.5861511E+05 -0.8333861E+02  0.1271415E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1022796E+00 -0.5824353E+07  0.5810236E+05 -0.8758015E+02  0.1272555E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1010815E+00 -0.5477076E+07  0.5756422E+05 -0.9179984E+02  0.1273731E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.9972867E-01 -0.5133072E+07  0.5700084E+05 -0.9599113E+02  0.1274764E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.9823083E-01 -0.4792496E+07  0.5641243E+05 -0.1001475E+03  0.1275936E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.9659778E-01 -0.4455497E+07  0.5579920E+05 -0.1042624E+03  0.1276840E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.9483910E-01 -0.4122227E+07  0.5516142E+05 -0.1083294E+03  0.1277869E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.9296429E-01 -0.3792833E+07  0.5449941E+05 -0.1123419E+03  0.1278760E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.9098271E-01 -0.3467463E+07  0.5381350E+05 -0.1162936E+03  0.1279596E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.8890357E-01 -0.3146259E+07  0.5310409E+05 -0.1201778E+03  0.1280496E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.8673598E-01 -0.2829364E+07  0.5237159E+05 -0.1239883E+03  0.1281065E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.8448888E-01 -0.2516917E+07  0.5161647E+05 -0.1277185E+03  0.1281767E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.8217108E-01 -0.2209054E+07  0.5083923E+05 -0.1313621E+03  0.1282217E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.7979127E-01 -0.1905907E+07  0.5004040E+05 -0.1349126E+03  0.1282511E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.7735796E-01 -0.1607606E+07  0.4922057E+05 -0.1383638E+03  0.1282908E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.7487953E-01 -0.1314278E+07  0.4838036E+05 -0.1417092E+03  0.1282931E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.7236423E-01 -0.1026043E+07  0.4752040E+05 -0.1449428E+03  0.1282955E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.6982013E-01 -0.7430210E+06  0.4664140E+05 -0.1480584E+03  0.1282986E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.6725519E-01 -0.4653247E+06  0.4574407E+05 -0.1510499E+03  0.1282986E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.6467719E-01 -0.1930635E+06  0.4482919E+05 -0.1539115E+03  0.1282986E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.6209377E-01  0.7365786E+05  0.4389754E+05 -0.1566375E+03  0.1282986E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.5951242E-01  0.3347399E+06  0.4218548E+05 -0.4140505E+03  0.1282986E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.5694046E-01  0.5809142E+06  0.3969336E+05 -0.4166550E+03  0.1282986E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.5438480E-01  0.8120857E+06  0.3719080E+05 -0.4175328E+03  0.1282984E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.5185193E-01  0.1028221E+07  0.3468794E+05 -0.4167537E+03  0.1282955E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.4934791E-01  0.1229348E+07  0.3219450E+05 -0.4143931E+03  0.1282937E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.4687838E-01  0.1415550E+07  0.2971972E+05 -0.4105318E+03  0.1282924E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.4444858E-01  0.1586965E+07  0.2727236E+05 -0.4052546E+03  0.1282916E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.4206331E-01  0.1743782E+07  0.2486065E+05 -0.3986500E+03  0.1282711E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.3972698E-01  0.1886237E+07  0.2249227E+05 -0.3908094E+03  0.1282534E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.3744360E-01  0.2014613E+07  0.2017436E+05 -0.3818266E+03  0.1282396E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.3521677E-01  0.2129231E+07  0.1791349E+05 -0.3717968E+03  0.1282286E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.3304972E-01  0.2230453E+07  0.1576031E+05 -0.3459315E+03  0.1282199E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.3094529E-01  0.2319209E+07  0.1377427E+05 -0.3160814E+03  0.1282129E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.2890598E-01  0.2396573E+07  0.1194190E+05 -0.2947067E+03  0.1282072E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.2693397E-01  0.2463314E+07  0.1017803E+05 -0.2932521E+03  0.1281907E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.2503114E-01  0.2519485E+07  0.8426571E+04 -0.2905664E+03  0.1281762E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.2319906E-01  0.2565180E+07  0.6694874E+04 -0.2866659E+03  0.1281649E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.2143904E-01  0.2600541E+07  0.4993777E+04 -0.2803665E+03  0.1281564E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.1975208E-01  0.2625795E+07  0.3356429E+04 -0.2654161E+03  0.1281504E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.1813887E-01  0.2641479E+07  0.1809373E+04 -0.2502689E+03  0.1281468E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.1659987E-01  0.2648138E+07  0.3535347E+03 -0.2350107E+03  0.1281453E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1513527E-01  0.2646322E+07 -0.1010671E+04 -0.2197245E+03  0.1281457E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.1374501E-01  0.2636581E+07 -0.2283313E+04 -0.2044897E+03  0.1281479E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.1242882E-01  0.2619463E+07 -0.3464930E+04 -0.1893826E+03  0.1281519E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1118621E-01  0.2595513E+07 -0.4556505E+04 -0.1744756E+03  0.1281575E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.1001651E-01  0.2565268E+07 -0.5559443E+04 -0.1598373E+03  0.1281648E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.8918868E-02  0.2529254E+07 -0.6475553E+04 -0.1455326E+03  0.1281737E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.7892264E-02  0.2487986E+07 -0.7307017E+04 -0.1316223E+03  0.1281842E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.6935534E-02  0.2441966E+07 -0.8056374E+04 -0.1181633E+03  0.1281963E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.6047379E-02  0.2391678E+07 -0.8726490E+04 -0.1052086E+03  0.1282076E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.5226381E-02  0.2337590E+07 -0.9320536E+04 -0.9280684E+02  0.1282115E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.4471020E-02  0.2280147E+07 -0.9841966E+04 -0.8100317E+02  0.1282159E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.3779680E-02  0.2219776E+07 -0.1029449E+05 -0.6983858E+02  0.1282208E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.3150663E-02  0.2156877E+07 -0.1068206E+05 -0.5935024E+02  0.1282262E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2582201E-02  0.2091831E+07 -0.1100882E+05 -0.4957150E+02  0.1282321E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.2072466E-02  0.2024987E+07 -0.1127913E+05 -0.4053201E+02  0.1282385E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.1619578E-02  0.1956673E+07 -0.1296960E+05 -0.5229585E+03  0.1282455E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.1221615E-02  0.1869522E+07 -0.1602539E+05 -0.4956373E+03  0.1282553E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.8761288E-03  0.1764517E+07 -0.1881148E+05 -0.4330603E+03  0.1282683E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.5801654E-03  0.1643913E+07 -0.2098532E+05 -0.2915514E+03  0.1282853E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.3303342E-03  0.1512803E+07 -0.2236621E+05 -0.1687467E+03  0.1282919E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.1229538E-03  0.1375610E+07 -0.2306397E+05 -0.6383797E+02  0.1282927E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.4582585E-04  0.1236110E+07 -0.2318294E+05  0.2417915E+02  0.1282936E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1799195E-03  0.1097475E+07 -0.2282103E+05  0.9645875E+02  0.1282948E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.2832175E-03  0.9623055E+06 -0.2206887E+05  0.1542613E+03  0.1282962E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.3595133E-03  0.8326842E+06 -0.2100934E+05  0.1989148E+03  0.1282981E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.4124441E-03  0.7102192E+06 -0.1971726E+05  0.2317797E+03  0.1282986E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.4454466E-03  0.5960943E+06 -0.1825926E+05  0.2542190E+03  0.1282986E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.4617229E-03  0.4911179E+06 -0.1669389E+05  0.2675721E+03  0.1282986E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.4642187E-03  0.3957714E+06 -0.1507177E+05  0.2731337E+03  0.1282986E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.4556093E-03  0.3102554E+06 -0.1343596E+05  0.2721357E+03  0.1282986E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.4382943E-03  0.2345346E+06 -0.1182236E+05  0.2657339E+03  0.1282986E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.4143984E-03  0.1683789E+06 -0.1026016E+05  0.2549978E+03  0.1282986E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.3857778E-03  0.1114022E+06 -0.8772457E+04  0.2409034E+03  0.1282986E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.3540313E-03  0.6309736E+05 -0.7376760E+04  0.2243289E+03  0.1282986E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.3205143E-03  0.2286801E+05 -0.6085612E+04  0.2060539E+03  0.1282986E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.2863557E-03 -0.9943518E+04 -0.4907173E+04  0.1867589E+03  0.1282986E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.2524761E-03 -0.3603167E+05 -0.3845810E+04  0.1670288E+03  0.1282986E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.2196075E-03 -0.5610659E+05 -0.2902656E+04  0.1473560E+03  0.1282986E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.1883133E-03 -0.7087637E+05 -0.2076148E+04  0.1281464E+03  0.1282986E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1590078E-03 -0.8103249E+05 -0.1362536E+04  0.1097246E+03  0.1282986E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1319760E-03 -0.8723807E+05 -0.7563369E+03  0.9234160E+02  0.1282986E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1073921E-03 -0.9011885E+05 -0.2525254E+03  0.7559558E+02  0.1282986E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.8533691E-04 -0.9027770E+05  0.1555415E+03  0.6042671E+02  0.1282986E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.6581485E-04 -0.8826067E+05  0.4774566E+03  0.4687833E+02  0.1282986E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.4876935E-04 -0.8455553E+05  0.7229157E+03  0.3494135E+02  0.1282986E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.3409643E-04 -0.7959203E+05  0.9014547E+03  0.2457166E+02  0.1282986E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.2165684E-04 -0.7374350E+05  0.1022263E+04  0.1569791E+02  0.1282986E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1128645E-04 -0.6732943E+05  0.1094042E+04  0.8228374E+01  0.1282986E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.2805291E-05 -0.6061876E+05  0.1124898E+04  0.2056996E+01  0.1282986E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.3974929E-05 -0.5383370E+05  0.1122275E+04 -0.2931382E+01  0.1282986E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.9244601E-05 -0.4715387E+05  0.1092911E+04 -0.6856584E+01  0.1282986E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.1319116E-04 -0.4072061E+05  0.1042823E+04 -0.9839391E+01  0.1282986E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.1599511E-04 -0.3464134E+05  0.9773096E+03 -0.1199852E+02  0.1282986E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.1782704E-04 -0.2899382E+05  0.9009695E+03 -0.1344819E+02  0.1282986E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.1884542E-04 -0.2383027E+05  0.8177359E+03 -0.1429632E+02  0.1282986E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.1919514E-04 -0.1918126E+05  0.7309177E+03 -0.1464310E+02  0.1282986E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.1900663E-04 -0.1505929E+05  0.6432481E+03 -0.1458009E+02  0.1282986E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.1839557E-04 -0.1146213E+05  0.5569389E+03 -0.1418963E+02  0.1282986E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.1746289E-04 -0.8375719E+04  0.4737362E+03 -0.1354462E+02  0.1282986E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.1629519E-04 -0.5776872E+04  0.3949769E+03 -0.1270846E+02  0.1282986E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.1496539E-04 -0.3635497E+04  0.3216456E+03 -0.1173531E+02  0.1282986E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.1353358E-04 -0.1916572E+04  0.2544283E+03 -0.1067045E+02  0.1282986E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.1204800E-04 -0.5817736E+03  0.1937647E+03 -0.9550767E+01  0.1282986E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.1054609E-04  0.4092009E+03  0.1398961E+03 -0.8405407E+01  0.1282986E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.9055658E-05  0.1097578E+04  0.9291067E+02 -0.7256413E+01  0.1282986E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.7596027E-05  0.1524719E+04  0.5278302E+02 -0.6119468E+01  0.1282986E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.6179178E-05  0.1731550E+04  0.1941066E+02 -0.5004652E+01  0.1282986E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.4810917E-05  0.1758204E+04 -0.7354949E+01 -0.3917218E+01  0.1282986E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.3491989E-05  0.1643828E+04 -0.2768176E+02 -0.2858384E+01  0.1282986E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.2219187E-05  0.1426541E+04 -0.4173528E+02 -0.1826124E+01  0.1282986E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03  0.9864127E-06  0.1143506E+04 -0.4966157E+02 -0.8159714E+00  0.1282986E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.2142753E-06  0.8310890E+03 -0.5157494E+02  0.1781802E+00  0.1282986E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.1391643E-05  0.5250821E+03 -0.4755061E+02  0.1163262E+01  0.1282986E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.2554278E-05  0.2609497E+03 -0.3762221E+02  0.2146207E+01  0.1282986E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.3709590E-05  0.7407921E+02 -0.2178428E+02  0.3133102E+01  0.1282986E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.4862824E-05  0.0000000E+00  0.0000000E+00  0.4128325E+01  0.1282986E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.3000000E+05  0.1353231E+00  0.3508246E+07  0.3000000E+05 -0.6869912E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.6000000E+05  0.6178452E+00  0.8804771E+07  0.6000000E+05 -0.3172985E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.6000000E+05  0.1050770E+00 -0.7243063E+07  0.6000000E+05 -0.6938894E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
