    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.7392100E+09  0.7392100E+08  0.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1478420E+10  0.7392100E+08  0.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2217630E+10  0.7392100E+08  0.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2956840E+10  0.7392100E+08  0.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3696050E+10  0.7392100E+08  0.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4435260E+10  0.7392100E+08  0.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5174470E+10  0.7392100E+08  0.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5913680E+10  0.7392100E+08  0.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6652890E+10  0.7392100E+08  0.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7392100E+10  0.7392100E+08  0.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.8131310E+10  0.7392100E+08  0.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.8870520E+10  0.7392100E+08  0.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.9609730E+10  0.7392100E+08  0.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1034894E+11  0.7392100E+08  0.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1108815E+11  0.7392100E+08  0.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1182736E+11  0.7392100E+08  0.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1256657E+11  0.7392100E+08  0.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1330578E+11  0.7392100E+08  0.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1404499E+11  0.7392100E+08  0.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1478420E+11  0.7392100E+08  0.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1552341E+11  0.7392100E+08  0.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1626262E+11  0.7392100E+08  0.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1700183E+11  0.7392100E+08  0.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1774104E+11  0.7392100E+08  0.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1848025E+11  0.7392100E+08  0.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1921946E+11  0.7392100E+08  0.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1995867E+11  0.7392100E+08  0.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2069788E+11  0.7392100E+08  0.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2143709E+11  0.7392100E+08  0.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2217630E+11  0.7392100E+08  0.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2291551E+11  0.7392100E+08  0.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2365472E+11  0.7392100E+08  0.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2439393E+11  0.7392100E+08  0.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2513314E+11  0.7392100E+08  0.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2587235E+11  0.7392100E+08  0.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2661156E+11  0.7392100E+08  0.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2735077E+11  0.7392100E+08  0.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2808998E+11  0.7392100E+08  0.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2882919E+11  0.7392100E+08  0.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2956840E+11  0.7392100E+08  0.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3030761E+11  0.7392100E+08  0.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3104682E+11  0.7392100E+08  0.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3178603E+11  0.7392100E+08  0.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3252524E+11  0.7392100E+08  0.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3326445E+11  0.7392100E+08  0.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3400366E+11  0.7392100E+08  0.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3474287E+11  0.7392100E+08  0.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3548208E+11  0.7392100E+08  0.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3622129E+11  0.7392100E+08  0.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3696050E+11  0.7392100E+08  0.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3769971E+11  0.7392100E+08  0.5100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3843892E+11  0.7392100E+08  0.5200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3917813E+11  0.7392100E+08  0.5300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3991734E+11  0.7392100E+08  0.5400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4065655E+11  0.7392100E+08  0.5500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4139576E+11  0.7392100E+08  0.5600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4213497E+11  0.7392100E+08  0.5700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4287418E+11  0.7392100E+08  0.5800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4361339E+11  0.7392100E+08  0.5900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4435260E+11  0.7392100E+08  0.6000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4509181E+11  0.7392100E+08  0.6100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4583102E+11  0.7392100E+08  0.6200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4657023E+11  0.7392100E+08  0.6300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4730944E+11  0.7392100E+08  0.6400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4804865E+11  0.7392100E+08  0.6500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4878786E+11  0.7392100E+08  0.6600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4952707E+11  0.7392100E+08  0.6700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.5026628E+11  0.7392100E+08  0.6800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.5100549E+11  0.7392100E+08  0.6900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.5174470E+11  0.7392100E+08  0.7000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.5248391E+11  0.7392100E+08  0.7100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.5322312E+11  0.7392100E+08  0.7200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5396233E+11  0.7392100E+08  0.7300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5470154E+11  0.7392100E+08  0.7400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5544075E+11  0.7392100E+08  0.7500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5617996E+11  0.7392100E+08  0.7600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5691917E+11  0.7392100E+08  0.7700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5765838E+11  0.7392100E+08  0.7800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5839759E+11  0.7392100E+08  0.7900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5913680E+11  0.7392100E+08  0.8000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5987601E+11  0.7392100E+08  0.8100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.6061522E+11  0.7392100E+08  0.8200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.6135443E+11  0.7392100E+08  0.8300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.6209364E+11  0.7392100E+08  0.8400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.6283285E+11  0.7392100E+08  0.8500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.6357206E+11  0.7392100E+08  0.8600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.6431127E+11  0.7392100E+08  0.8700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.6505048E+11  0.7392100E+08  0.8800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.6578969E+11  0.7392100E+08  0.8900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.6652890E+11  0.7392100E+08  0.9000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.6726811E+11  0.7392100E+08  0.9100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.6800732E+11  0.7392100E+08  0.9200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.6874653E+11  0.7392100E+08  0.9300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.6948574E+11  0.7392100E+08  0.9400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.7022495E+11  0.7392100E+08  0.9500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.7096416E+11  0.7392100E+08  0.9600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.7170337E+11  0.7392100E+08  0.9700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.7244258E+11  0.7392100E+08  0.9800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.7318179E+11  0.7392100E+08  0.9900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.7392100E+11  0.7392100E+08  0.1000000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.7466021E+11  0.7392100E+08  0.1010000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.7539942E+11  0.7392100E+08  0.1020000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.7613863E+11  0.7392100E+08  0.1030000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.7687784E+11  0.7392100E+08  0.1040000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.7761705E+11  0.7392100E+08  0.1050000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.7835626E+11  0.7392100E+08  0.1060000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.7909547E+11  0.7392100E+08  0.1070000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.7983468E+11  0.7392100E+08  0.1080000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.8057389E+11  0.7392100E+08  0.1090000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.8131310E+11  0.7392100E+08  0.1100000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.8205231E+11  0.7392100E+08  0.1110000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.8279152E+11  0.7392100E+08  0.1120000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.8353073E+11  0.7392100E+08  0.1130000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.8426994E+11  0.7392100E+08  0.1140000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.8500915E+11  0.7392100E+08  0.1150000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.8574836E+11  0.7392100E+08  0.1160000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.8648757E+11  0.7392100E+08  0.1170000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.8722678E+11  0.7392100E+08  0.1180000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.8796599E+11  0.7392100E+08  0.1190000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.8870520E+11  0.7392100E+08  0.1200000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.8944441E+11  0.7392100E+08  0.1210000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.9018362E+11  0.7392100E+08  0.1220000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.9092283E+11  0.7392100E+08  0.1230000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.9166204E+11  0.7392100E+08  0.1240000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.9240125E+11  0.7392100E+08  0.1250000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.9314046E+11  0.7392100E+08  0.1260000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.9387967E+11  0.7392100E+08  0.1270000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.9461888E+11  0.7392100E+08  0.1280000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.9535809E+11  0.7392100E+08  0.1290000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.9609730E+11  0.7392100E+08  0.1300000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.9683651E+11  0.7392100E+08  0.1310000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.9757572E+11  0.7392100E+08  0.1320000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.9831493E+11  0.7392100E+08  0.1330000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.9905414E+11  0.7392100E+08  0.1340000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.9979335E+11  0.7392100E+08  0.1350000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1005326E+12  0.7392100E+08  0.1360000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1012718E+12  0.7392100E+08  0.1370000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1020110E+12  0.7392100E+08  0.1380000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1027502E+12  0.7392100E+08  0.1390000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1034894E+12  0.7392100E+08  0.1400000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1042286E+12  0.7392100E+08  0.1410000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1049678E+12  0.7392100E+08  0.1420000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1057070E+12  0.7392100E+08  0.1430000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1064462E+12  0.7392100E+08  0.1440000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1071854E+12  0.7392100E+08  0.1450000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1079247E+12  0.7392100E+08  0.1460000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1086639E+12  0.7392100E+08  0.1470000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1094031E+12  0.7392100E+08  0.1480000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1101423E+12  0.7392100E+08  0.1490000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1108815E+12  0.7392100E+08  0.1500000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    8                                                                                                   Line 6 : number of output p-y curves
  0.4800000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.2844444E-02  0.2244444E+02                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.2275556E-01  0.4488889E+02                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.7680000E-01  0.6733333E+02                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.1820444E+00  0.8977778E+02                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.3555556E+00  0.1122222E+03                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.6144000E+00  0.1346667E+03                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.9756444E+00  0.1571111E+03                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.1456356E+01  0.1795556E+03                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.2073600E+01  0.2020000E+03                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.2844444E+01  0.2244444E+03                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.3785956E+01  0.2468889E+03                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.4915200E+01  0.2693333E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.6249244E+01  0.2917778E+03                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.7805156E+01  0.3142222E+03                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.9600000E+01  0.3366667E+03                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.1020000E+02  0.3366667E+03                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.1440000E+03   17                                                                                    Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for API soft clay
  0.2844444E-02  0.3431841E+02                                                                          Line 8(2): y(in), p(lb/in), for API soft clay
  0.2275556E-01  0.6863683E+02                                                                          Line 8(3): y(in), p(lb/in), for API soft clay
  0.7680000E-01  0.1029552E+03                                                                          Line 8(4): y(in), p(lb/in), for API soft clay
  0.1820444E+00  0.1372737E+03                                                                          Line 8(5): y(in), p(lb/in), for API soft clay
  0.3555556E+00  0.1715921E+03                                                                          Line 8(6): y(in), p(lb/in), for API soft clay
  0.6144000E+00  0.2059105E+03                                                                          Line 8(7): y(in), p(lb/in), for API soft clay
  0.9756444E+00  0.2402289E+03                                                                          Line 8(8): y(in), p(lb/in), for API soft clay
  0.1456356E+01  0.2745473E+03                                                                          Line 8(9): y(in), p(lb/in), for API soft clay
  0.2073600E+01  0.3088657E+03                                                                          Line 8(10): y(in), p(lb/in), for API soft clay
  0.2844444E+01  0.3431841E+03                                                                          Line 8(11): y(in), p(lb/in), for API soft clay
  0.3785956E+01  0.3775026E+03                                                                          Line 8(12): y(in), p(lb/in), for API soft clay
  0.4915200E+01  0.4118210E+03                                                                          Line 8(13): y(in), p(lb/in), for API soft clay
  0.6249244E+01  0.4461394E+03                                                                          Line 8(14): y(in), p(lb/in), for API soft clay
  0.7805156E+01  0.4804578E+03                                                                          Line 8(15): y(in), p(lb/in), for API soft clay
  0.9600000E+01  0.5147762E+03                                                                          Line 8(16): y(in), p(lb/in), for API soft clay
  0.1020000E+02  0.5147762E+03                                                                          Line 8(17): y(in), p(lb/in), for API soft clay
  0.2400000E+03   17                                                                                    Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay with free water
  0.5040000E-01  0.8284304E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay with free water
  0.1008000E+00  0.1171577E+04                                                                          Line 8(3): y(in), p(lb/in), for stiff clay with free water
  0.1512000E+00  0.1364931E+04                                                                          Line 8(4): y(in), p(lb/in), for stiff clay with free water
  0.2016000E+00  0.1490486E+04                                                                          Line 8(5): y(in), p(lb/in), for stiff clay with free water
  0.2520000E+00  0.1576240E+04                                                                          Line 8(6): y(in), p(lb/in), for stiff clay with free water
  0.3024000E+00  0.1633523E+04                                                                          Line 8(7): y(in), p(lb/in), for stiff clay with free water
  0.3528000E+00  0.1668807E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay with free water
  0.4032000E+00  0.1686269E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay with free water
  0.4536000E+00  0.1688814E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay with free water
  0.5040000E+00  0.1678568E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay with free water
  0.5544000E+00  0.1657148E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay with free water
  0.6048000E+00  0.1625824E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay with free water
  0.1008000E+01  0.1172742E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay with free water
  0.1411200E+01  0.7189920E+03                                                                          Line 8(15): y(in), p(lb/in), for stiff clay with free water
  0.1814400E+01  0.2652420E+03                                                                          Line 8(16): y(in), p(lb/in), for stiff clay with free water
  0.1915200E+01  0.2652420E+03                                                                          Line 8(17): y(in), p(lb/in), for stiff clay with free water
  0.3360000E+03   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water
  0.5760000E-04  0.1083942E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water
  0.2880000E-03  0.1620871E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water
  0.5760000E-03  0.1927551E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water
  0.2880000E-02  0.2882361E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water
  0.5760000E-02  0.3427724E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water
  0.2880000E-01  0.5125643E+03                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water
  0.5760000E-01  0.6095451E+03                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water
  0.1440000E+00  0.7664624E+03                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water
  0.2880000E+00  0.9114825E+03                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water
  0.4320000E+00  0.1008721E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water
  0.5760000E+00  0.1083942E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water
  0.1440000E+01  0.1362984E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water
  0.2880000E+01  0.1620871E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water
  0.5760000E+01  0.1927551E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water
  0.5904000E+01  0.1927551E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water
  0.6048000E+01  0.1927551E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water
  0.4320000E+03   17                                                                                    Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 5
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k
  0.4800000E-04  0.1054944E+02                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E-03  0.5274722E+02                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water with k
  0.4800000E-03  0.1054944E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E-02  0.4233280E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water with k
  0.4800000E-02  0.5034247E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E-01  0.7527954E+03                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water with k
  0.4800000E-01  0.8952297E+03                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water with k
  0.1200000E+00  0.1125692E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E+00  0.1338681E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water with k
  0.3600000E+00  0.1481494E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water with k
  0.4800000E+00  0.1591969E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water with k
  0.1200000E+01  0.2001794E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E+01  0.2380548E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water with k
  0.4800000E+01  0.2830965E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water with k
  0.4920000E+01  0.2830965E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water with k
  0.5040000E+01  0.2830965E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k
  0.5400000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 6
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.1608010E+00  0.3070214E+04                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.1825464E+00  0.3316348E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.2042917E+00  0.3551220E+04                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.2260371E+00  0.3776473E+04                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.2477825E+00  0.3993375E+04                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.2695278E+00  0.4202930E+04                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.2912732E+00  0.4405953E+04                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.3130185E+00  0.4603114E+04                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.3347639E+00  0.4794974E+04                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.3565093E+00  0.4982006E+04                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.3782546E+00  0.5164615E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.4000000E+00  0.5343153E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.6500000E+00  0.7373552E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.9000000E+00  0.9403950E+04                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.9225000E+00  0.9403950E+04                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.9450000E+00  0.9403950E+04                                                                          Line 8(17): y(in), p(lb/in), for sand
  0.6600000E+03   17                                                                                    Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 7
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for API sand
  0.1031946E+00  0.3903152E+04                                                                          Line 8(2): y(in), p(lb/in), for API sand
  0.2063892E+00  0.7523543E+04                                                                          Line 8(3): y(in), p(lb/in), for API sand
  0.3095838E+00  0.1065482E+05                                                                          Line 8(4): y(in), p(lb/in), for API sand
  0.4127784E+00  0.1320336E+05                                                                          Line 8(5): y(in), p(lb/in), for API sand
  0.5159730E+00  0.1517699E+05                                                                          Line 8(6): y(in), p(lb/in), for API sand
  0.6191677E+00  0.1664731E+05                                                                          Line 8(7): y(in), p(lb/in), for API sand
  0.7223623E+00  0.1771138E+05                                                                          Line 8(8): y(in), p(lb/in), for API sand
  0.8255569E+00  0.1846539E+05                                                                          Line 8(9): y(in), p(lb/in), for API sand
  0.9287515E+00  0.1899175E+05                                                                          Line 8(10): y(in), p(lb/in), for API sand
  0.1031946E+01  0.1935535E+05                                                                          Line 8(11): y(in), p(lb/in), for API sand
  0.1135141E+01  0.1960472E+05                                                                          Line 8(12): y(in), p(lb/in), for API sand
  0.1238335E+01  0.1977489E+05                                                                          Line 8(13): y(in), p(lb/in), for API sand
  0.1341530E+01  0.1989062E+05                                                                          Line 8(14): y(in), p(lb/in), for API sand
  0.1444725E+01  0.1996914E+05                                                                          Line 8(15): y(in), p(lb/in), for API sand
  0.1547919E+01  0.2002234E+05                                                                          Line 8(16): y(in), p(lb/in), for API sand
  0.1651114E+01  0.2005834E+05                                                                          Line 8(17): y(in), p(lb/in), for API sand
  0.7800000E+03   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 8
  0.0000000E+00  0.0000000E+00                                                                          Line 8( 1): y, p, for liquefied sand
  0.5222576E-03  0.3230312E+02                                                                          Line 8( 2): y, p, for liquefied sand
  0.1044515E-02  0.5801011E+02                                                                          Line 8( 3): y, p, for liquefied sand
  0.1566773E-02  0.8170259E+02                                                                          Line 8( 4): y, p, for liquefied sand
  0.2089030E-02  0.1041749E+03                                                                          Line 8( 5): y, p, for liquefied sand
  0.2611288E-02  0.1257813E+03                                                                          Line 8( 6): y, p, for liquefied sand
  0.3133546E-02  0.1467220E+03                                                                          Line 8( 7): y, p, for liquefied sand
  0.3655803E-02  0.1671246E+03                                                                          Line 8( 8): y, p, for liquefied sand
  0.4178061E-02  0.1870778E+03                                                                          Line 8( 9): y, p, for liquefied sand
  0.4700318E-02  0.2066461E+03                                                                          Line 8(10): y, p, for liquefied sand
  0.5222576E-02  0.2258788E+03                                                                          Line 8(11): y, p, for liquefied sand
  0.5744834E-02  0.2448144E+03                                                                          Line 8(12): y, p, for liquefied sand
  0.6267091E-02  0.2634841E+03                                                                          Line 8(13): y, p, for liquefied sand
  0.6789349E-02  0.2819133E+03                                                                          Line 8(14): y, p, for liquefied sand
  0.7311606E-02  0.3001233E+03                                                                          Line 8(15): y, p, for liquefied sand
  0.7833864E-02  0.3181321E+03                                                                          Line 8(16): y, p, for liquefied sand
  0.8225557E-02  0.3181321E+03                                                                          Line 8(17): y, p, for liquefied sand
    1  161    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.6555509E+00 -0.6839066E-06  0.2000000E+05 -0.8174836E+02  0.7392100E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.6288601E+00  0.1185285E+06  0.1949333E+05 -0.8714267E+02  0.7392100E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.6022270E+00  0.2339199E+06  0.1895463E+05 -0.9242397E+02  0.7392100E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.5757079E+00  0.3459841E+06  0.1838461E+05 -0.9758087E+02  0.7392100E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.5493573E+00  0.4545353E+06  0.1778406E+05 -0.1026018E+03  0.7392100E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.5232280E+00  0.5593928E+06  0.1715383E+05 -0.1074752E+03  0.7392100E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.4973711E+00  0.6603813E+06  0.1649484E+05 -0.1121891E+03  0.7392100E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.4718359E+00  0.7573309E+06  0.1580808E+05 -0.1167315E+03  0.7392100E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.4466694E+00  0.8500782E+06  0.1509461E+05 -0.1210904E+03  0.7392100E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.4219170E+00  0.9384663E+06  0.1435558E+05 -0.1252534E+03  0.7392100E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.3976216E+00  0.1022345E+07  0.1359220E+05 -0.1292079E+03  0.7392100E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.3738241E+00  0.1101573E+07  0.1280575E+05 -0.1329412E+03  0.7392100E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.3505631E+00  0.1176014E+07  0.1199761E+05 -0.1364403E+03  0.7392100E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.3278748E+00  0.1245544E+07  0.1116921E+05 -0.1396919E+03  0.7392100E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.3057931E+00  0.1310045E+07  0.1032209E+05 -0.1426825E+03  0.7392100E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.2843494E+00  0.1369409E+07  0.9457844E+04 -0.1453980E+03  0.7392100E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.2635726E+00  0.1423539E+07  0.8660236E+04 -0.1204714E+03  0.7392100E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.2434890E+00  0.1473332E+07  0.7934512E+04 -0.1214364E+03  0.7392100E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.2241230E+00  0.1518753E+07  0.7203726E+04 -0.1221590E+03  0.7392100E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.2054967E+00  0.1559776E+07  0.6469362E+04 -0.1226291E+03  0.7392100E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.1876299E+00  0.1596385E+07  0.5732965E+04 -0.1228365E+03  0.7392100E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.1705406E+00  0.1628572E+07  0.4996144E+04 -0.1227703E+03  0.7392100E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.1542444E+00  0.1656339E+07  0.4260577E+04 -0.1224190E+03  0.7392100E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.1387549E+00  0.1679699E+07  0.3528009E+04 -0.1217703E+03  0.7392100E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1240834E+00  0.1698675E+07  0.2800264E+04 -0.1208113E+03  0.7392100E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1102392E+00  0.1713302E+07  0.2079246E+04 -0.1195280E+03  0.7392100E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.9722935E-01  0.1723626E+07  0.1366947E+04 -0.1179051E+03  0.7392100E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.8505892E-01  0.1729705E+07  0.6654527E+03 -0.1159262E+03  0.7392100E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.7373087E-01  0.1731612E+07 -0.2304453E+02 -0.1135729E+03  0.7392100E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.6324613E-01  0.1729429E+07 -0.6962380E+03 -0.1108249E+03  0.7392100E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.5360363E-01  0.1723257E+07 -0.1351691E+04 -0.1076594E+03  0.7392100E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.4480036E-01  0.1713209E+07 -0.1986821E+04 -0.1040504E+03  0.7392100E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.3683144E-01  0.1699415E+07 -0.3272549E+04 -0.3245257E+03  0.7392100E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2969015E-01  0.1673938E+07 -0.6001961E+04 -0.5852781E+03  0.7392100E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2336408E-01  0.1627391E+07 -0.9334616E+04 -0.5256070E+03  0.7392100E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.1783055E-01  0.1561923E+07 -0.1230574E+05 -0.4647679E+03  0.7392100E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1305769E-01  0.1479722E+07 -0.1490762E+05 -0.4025242E+03  0.7392100E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.9005468E-02  0.1383031E+07 -0.1712999E+05 -0.3382654E+03  0.7392100E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.5626788E-02  0.1274163E+07 -0.1895639E+05 -0.2705361E+03  0.7392100E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.2868634E-02  0.1155555E+07 -0.2035427E+05 -0.1954251E+03  0.7392100E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.6732428E-03  0.1029911E+07 -0.2122795E+05 -0.9580000E+02  0.7392100E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1020575E-02  0.9008192E+06 -0.2115778E+05  0.1191894E+03  0.7392100E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.2275689E-02  0.7760179E+06 -0.2026017E+05  0.1800145E+03  0.7392100E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.3152876E-02  0.6576972E+06 -0.1907737E+05  0.2142515E+03  0.7392100E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.3709761E-02  0.5470895E+06 -0.1772973E+05  0.2349630E+03  0.7392100E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.4000210E-02  0.4449404E+06 -0.1628491E+05  0.2466430E+03  0.7392100E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.4073970E-02  0.3516706E+06 -0.1479023E+05  0.2515853E+03  0.7392100E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.3976464E-02  0.2674577E+06 -0.1328186E+05  0.2512024E+03  0.7392100E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.3748705E-02  0.1922882E+06 -0.1182729E+05  0.2336551E+03  0.7392100E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.3427300E-02  0.1255303E+06 -0.1040242E+05  0.2413005E+03  0.7392100E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.3044761E-02  0.6745913E+05 -0.8951584E+04  0.2423125E+03  0.7392100E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.2629369E-02  0.1811125E+05 -0.7500377E+04  0.2414232E+03  0.7392100E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.2205157E-02 -0.2254540E+05 -0.6060287E+04  0.2386069E+03  0.7392100E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.1791924E-02 -0.5461220E+05 -0.4643051E+04  0.2338053E+03  0.7392100E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1405288E-02 -0.7826201E+05 -0.3260870E+04  0.2269217E+03  0.7392100E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.1056766E-02 -0.9374264E+05 -0.1926697E+04  0.2178025E+03  0.7392100E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.7538971E-03 -0.1013824E+06 -0.6547211E+03  0.2061894E+03  0.7392100E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.5004022E-03 -0.1015993E+06  0.5386379E+03  0.1915969E+03  0.7392100E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.2963869E-03 -0.9491872E+05  0.1474771E+04  0.1204475E+03  0.7392100E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.1385975E-03 -0.8390204E+05  0.2009872E+04  0.5791943E+02  0.7392100E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.2166899E-04 -0.7080026E+05  0.2211551E+04  0.9307098E+01  0.7392100E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.6077936E-04 -0.5736342E+05  0.2159019E+04 -0.2681787E+02  0.7392100E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.1152913E-03 -0.4489203E+05  0.1921864E+04 -0.5223376E+02  0.7392100E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1479406E-03 -0.3430106E+05  0.1558790E+04 -0.6879083E+02  0.7392100E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.1638851E-03 -0.2618655E+05  0.1267961E+04 -0.2815219E+02  0.7392100E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.1670765E-03 -0.1908552E+05  0.1094396E+04 -0.2970288E+02  0.7392100E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1609732E-03 -0.1305380E+05  0.9165363E+03 -0.2958366E+02  0.7392100E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1485126E-03 -0.8087087E+04  0.7432311E+03 -0.2818473E+02  0.7392100E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.1321135E-03 -0.4135025E+04  0.5810814E+03 -0.2586519E+02  0.7392100E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.1137006E-03 -0.1114110E+04  0.4346583E+03 -0.2294252E+02  0.7392100E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.9474515E-04  0.1080874E+04  0.3067723E+03 -0.1968616E+02  0.7392100E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.7631609E-04  0.2567157E+04  0.1987692E+03 -0.1631486E+02  0.7392100E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.5913726E-04  0.3466105E+04  0.1108331E+03 -0.1299719E+02  0.7392100E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.4364644E-04  0.3897154E+04  0.4227799E+02 -0.9854497E+01  0.7392100E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.3005356E-04  0.3973441E+04 -0.8182949E+01 -0.6965817E+01  0.7392100E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.1839577E-04  0.3798958E+04 -0.4220285E+02 -0.4374148E+01  0.7392100E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.8588101E-05  0.3467007E+04 -0.6160611E+02 -0.2093608E+01  0.7392100E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.4688839E-06  0.3059685E+04 -0.6823829E+02 -0.1171179E+00  0.7392100E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.6160247E-05  0.2648147E+04 -0.6386264E+02  0.1575669E+01  0.7392100E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.1149971E-04  0.2293333E+04 -0.5010445E+02  0.3010396E+01  0.7392100E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.1572231E-04  0.2046894E+04 -0.4034249E+02  0.2435898E+00  0.7392100E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.1894806E-04  0.1809223E+04 -0.3871055E+02  0.3003884E+00  0.7392100E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.2129270E-04  0.1582367E+04 -0.3677372E+02  0.3452240E+00  0.7392100E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.2286673E-04  0.1367939E+04 -0.3460112E+02  0.3789761E+00  0.7392100E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.2377455E-04  0.1167154E+04 -0.3225645E+02  0.4025806E+00  0.7392100E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.2411397E-04  0.9808615E+03 -0.2979768E+02  0.4170090E+00  0.7392100E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.2397570E-04  0.8095816E+03 -0.2727690E+02  0.4232491E+00  0.7392100E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.2344316E-04  0.6535387E+03 -0.2474029E+02  0.4222876E+00  0.7392100E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.2259234E-04  0.5126981E+03 -0.2222815E+02  0.4150948E+00  0.7392100E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.2149183E-04  0.3868009E+03 -0.1977503E+02  0.4026119E+00  0.7392100E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.2020295E-04  0.2753977E+03 -0.1740997E+02  0.3857401E+00  0.7392100E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.1877995E-04  0.1778812E+03 -0.1515676E+02  0.3653311E+00  0.7392100E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1727032E-04  0.9351665E+02 -0.1303422E+02  0.3421812E+00  0.7392100E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.1571514E-04  0.2147059E+02 -0.1105660E+02  0.3170256E+00  0.7392100E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.1414951E-04 -0.3916255E+02 -0.9233917E+01  0.2905355E+00  0.7392100E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.1260295E-04 -0.8933641E+02 -0.7572360E+01  0.2633167E+00  0.7392100E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1109990E-04 -0.1300309E+03 -0.6074683E+01  0.2359091E+00  0.7392100E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.9660179E-05 -0.1622326E+03 -0.4740591E+01  0.2087879E+00  0.7392100E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.8299463E-05 -0.1869180E+03 -0.3567129E+01  0.1823662E+00  0.7392100E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.7029777E-05 -0.2050382E+03 -0.2549037E+01  0.1569978E+00  0.7392100E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.5859945E-05 -0.2175064E+03 -0.1499526E+01  0.1928393E+00  0.7392100E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.4796041E-05 -0.2230325E+03 -0.4397533E+00  0.1604182E+00  0.7392100E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.3840755E-05 -0.2227835E+03  0.4331204E+00  0.1305397E+00  0.7392100E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.2993966E-05 -0.2178350E+03  0.1134867E+01  0.1033758E+00  0.7392100E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.2253264E-05 -0.2091650E+03  0.1682047E+01  0.7901756E-01  0.7392100E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.1614427E-05 -0.1976505E+03  0.2091559E+01  0.5748658E-01  0.7392100E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.1071847E-05 -0.1840663E+03  0.2380255E+01  0.3874516E-01  0.7392100E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.6189079E-06 -0.1690874E+03  0.2564610E+01  0.2270652E-01  0.7392100E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.2483158E-06 -0.1532910E+03  0.2660462E+01  0.9244312E-02  0.7392100E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.4762256E-07 -0.1371618E+03  0.2682799E+01 -0.1798611E-02  0.7392100E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.2767623E-06 -0.1210974E+03  0.2645597E+01 -0.1060222E-01  0.7392100E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.4469267E-06 -0.1054147E+03  0.2561703E+01 -0.1736223E-01  0.7392100E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.5657536E-06 -0.9035699E+02  0.2442765E+01 -0.2228392E-01  0.7392100E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.6405760E-06 -0.7610151E+02  0.2299182E+01 -0.2557694E-01  0.7392100E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.6783365E-06 -0.6276680E+02  0.2140099E+01 -0.2745095E-01  0.7392100E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03  0.6855292E-06 -0.5042032E+02  0.1973409E+01 -0.2811221E-01  0.7392100E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03  0.6681668E-06 -0.3908589E+02  0.1805790E+01 -0.2776102E-01  0.7392100E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03  0.6317694E-06 -0.2875085E+02  0.1642737E+01 -0.2658993E-01  0.7392100E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03  0.5813701E-06 -0.1937305E+02  0.1488619E+01 -0.2478267E-01  0.7392100E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03  0.5215360E-06 -0.1088742E+02  0.1346730E+01 -0.2251369E-01  0.7392100E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.4563997E-06 -0.3212292E+01  0.1150835E+01 -0.4278453E-01  0.7392100E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03  0.3896989E-06  0.2922598E+01  0.9023937E+00 -0.4002931E-01  0.7392100E+11              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03  0.3244215E-06  0.7616432E+01  0.6723602E+00 -0.3664852E-01  0.7392100E+11              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03  0.2628534E-06  0.1099092E+02  0.4640454E+00 -0.3278973E-01  0.7392100E+11              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03  0.2066379E-06  0.1318498E+02  0.2798765E+00 -0.2859993E-01  0.7392100E+11              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03  0.1568435E-06  0.1434944E+02  0.1214114E+00 -0.2422177E-01  0.7392100E+11              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03  0.1140374E-06  0.1464191E+02 -0.1062230E-01 -0.1978946E-01  0.7392100E+11              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03  0.7836207E-07  0.1422197E+02 -0.1162630E+00 -0.1542412E-01  0.7392100E+11              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03  0.4961289E-07  0.1324676E+02 -0.1962186E+00 -0.1122775E-01  0.7392100E+11              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03  0.2731497E-07  0.1186735E+02 -0.2517197E+00 -0.7272586E-02  0.7392100E+11              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03  0.1079652E-07  0.1022612E+02 -0.2842434E+00 -0.3568655E-02  0.7392100E+11              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03 -0.7417468E-09  0.8456426E+01 -0.2937421E+00  0.4024130E-03  0.7392100E+11              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03 -0.8161676E-08  0.6701217E+01 -0.2827343E+00  0.3266854E-02  0.7392100E+11              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03 -0.1231807E-07  0.5063614E+01 -0.2580482E+00  0.4961842E-02  0.7392100E+11              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03 -0.1400845E-07  0.3604638E+01 -0.2253584E+00  0.5934776E-02  0.7392100E+11              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03 -0.1394335E-07  0.2359314E+01 -0.1885180E+00  0.6345350E-02  0.7392100E+11              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03 -0.1272925E-07  0.1342422E+01 -0.1505496E+00  0.6310787E-02  0.7392100E+11              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03 -0.1086138E-07  0.5527191E+00 -0.1138161E+00  0.5933708E-02  0.7392100E+11              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03 -0.8724329E-08 -0.2337069E-01 -0.8009009E-01  0.5308293E-02  0.7392100E+11              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03 -0.6598663E-08 -0.4083619E+00 -0.5060229E-01  0.4520973E-02  0.7392100E+11              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03 -0.4671872E-08 -0.6305981E+00 -0.2609136E-01  0.3649337E-02  0.7392100E+11              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8460000E+03 -0.3052186E-08 -0.7214582E+00 -0.6862087E-02  0.2760420E-02  0.7392100E+11              Line 10(142) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8520000E+03 -0.1783854E-08 -0.7129432E+00  0.7145105E-02  0.1908644E-02  0.7392100E+11              Line 10(143) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8580000E+03 -0.8627311E-09 -0.6357170E+00  0.1626930E-01  0.1132754E-02  0.7392100E+11              Line 10(144) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+03 -0.2512059E-09 -0.5177116E+00  0.2100549E-01  0.4459783E-03  0.7392100E+11              Line 10(145) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8700000E+03  0.1081904E-09 -0.3836510E+00  0.2161655E-01 -0.2422930E-03  0.7392100E+11              Line 10(146) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8760000E+03  0.2807462E-09 -0.2583130E+00  0.1919363E-01 -0.5653482E-03  0.7392100E+11              Line 10(147) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8820000E+03  0.3275019E-09 -0.1533275E+00  0.1543216E-01 -0.6884748E-03  0.7392100E+11              Line 10(148) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8880000E+03  0.2995861E-09 -0.7312712E-01  0.1130133E-01 -0.6884689E-03  0.7392100E+11              Line 10(149) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8940000E+03  0.2360569E-09 -0.1771161E-01  0.7404283E-02 -0.6105455E-03  0.7392100E+11              Line 10(150) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+03  0.1639021E-09  0.1572427E-01  0.4104325E-02 -0.4894405E-03  0.7392100E+11              Line 10(151) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9060000E+03  0.9940510E-10  0.3154029E-01  0.1578651E-02 -0.3524507E-03  0.7392100E+11              Line 10(152) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9120000E+03  0.5026842E-10  0.3466809E-01 -0.1382728E-03 -0.2198572E-03  0.7392100E+11              Line 10(153) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9180000E+03  0.1801531E-10  0.2988102E-01 -0.1111324E-02 -0.1044933E-03  0.7392100E+11              Line 10(154) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9240000E+03  0.3144580E-12  0.2133219E-01 -0.1438408E-02 -0.4534388E-05  0.7392100E+11              Line 10(155) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9300000E+03 -0.6997482E-11  0.1262013E-01 -0.1280174E-02  0.5727899E-04  0.7392100E+11              Line 10(156) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+03 -0.8163339E-11  0.5970108E-02 -0.8991210E-03  0.6973861E-04  0.7392100E+11              Line 10(157) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9420000E+03 -0.6421715E-11  0.1830677E-02 -0.5034129E-03  0.6216409E-04  0.7392100E+11              Line 10(158) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9480000E+03 -0.3788539E-11 -0.7084638E-04 -0.1843028E-03  0.4420592E-04  0.7392100E+11              Line 10(159) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9540000E+03 -0.1189866E-11 -0.3809569E-03  0.5903865E-05  0.1919631E-04  0.7392100E+11              Line 10(160) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+03  0.1223279E-11  0.0000000E+00  0.0000000E+00 -0.2116427E-04  0.7392100E+11              Line 10(161) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.2000000E+05  0.6555509E+00  0.1731612E+07 -0.2122795E+05 -0.4448465E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
