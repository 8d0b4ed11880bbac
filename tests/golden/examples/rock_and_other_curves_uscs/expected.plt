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
    6                                                                                                   Line 6 : number of output p-y curves
  0.4800000E+02   17                                                                                    Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for cemented c-phi
  0.6493968E-01  0.1059816E+04                                                                          Line 8(2): y(in), p(lb/in), for cemented c-phi
  0.9071355E-01  0.1062519E+04                                                                          Line 8(3): y(in), p(lb/in), for cemented c-phi
  0.1164874E+00  0.1064547E+04                                                                          Line 8(4): y(in), p(lb/in), for cemented c-phi
  0.1422613E+00  0.1066170E+04                                                                          Line 8(5): y(in), p(lb/in), for cemented c-phi
  0.1680352E+00  0.1067524E+04                                                                          Line 8(6): y(in), p(lb/in), for cemented c-phi
  0.1938090E+00  0.1068686E+04                                                                          Line 8(7): y(in), p(lb/in), for cemented c-phi
  0.2195829E+00  0.1069703E+04                                                                          Line 8(8): y(in), p(lb/in), for cemented c-phi
  0.2453568E+00  0.1070609E+04                                                                          Line 8(9): y(in), p(lb/in), for cemented c-phi
  0.2711306E+00  0.1071424E+04                                                                          Line 8(10): y(in), p(lb/in), for cemented c-phi
  0.2969045E+00  0.1072166E+04                                                                          Line 8(11): y(in), p(lb/in), for cemented c-phi
  0.3226784E+00  0.1072847E+04                                                                          Line 8(12): y(in), p(lb/in), for cemented c-phi
  0.3484523E+00  0.1073475E+04                                                                          Line 8(13): y(in), p(lb/in), for cemented c-phi
  0.3742261E+00  0.1074059E+04                                                                          Line 8(14): y(in), p(lb/in), for cemented c-phi
  0.4000000E+00  0.1074605E+04                                                                          Line 8(15): y(in), p(lb/in), for cemented c-phi
  0.9000000E+00  0.1064366E+04                                                                          Line 8(16): y(in), p(lb/in), for cemented c-phi
  0.9450000E+00  0.1064366E+04                                                                          Line 8(17): y(in), p(lb/in), for cemented c-phi
  0.1440000E+03   17                                                                                    Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for Loess
  0.2925000E-01  0.8215633E+03                                                                          Line 8(2): y(in), p(lb/in), for Loess
  0.5850000E-01  0.1363042E+04                                                                          Line 8(3): y(in), p(lb/in), for Loess
  0.8775000E-01  0.1752437E+04                                                                          Line 8(4): y(in), p(lb/in), for Loess
  0.1170000E+00  0.2048225E+04                                                                          Line 8(5): y(in), p(lb/in), for Loess
  0.1755000E+00  0.2470012E+04                                                                          Line 8(6): y(in), p(lb/in), for Loess
  0.2340000E+00  0.2756331E+04                                                                          Line 8(7): y(in), p(lb/in), for Loess
  0.3510000E+00  0.3117210E+04                                                                          Line 8(8): y(in), p(lb/in), for Loess
  0.4680000E+00  0.3332557E+04                                                                          Line 8(9): y(in), p(lb/in), for Loess
  0.7020000E+00  0.3575069E+04                                                                          Line 8(10): y(in), p(lb/in), for Loess
  0.9360000E+00  0.3708156E+04                                                                          Line 8(11): y(in), p(lb/in), for Loess
  0.1404000E+01  0.3850890E+04                                                                          Line 8(12): y(in), p(lb/in), for Loess
  0.1872000E+01  0.3926400E+04                                                                          Line 8(13): y(in), p(lb/in), for Loess
  0.2691000E+01  0.3997975E+04                                                                          Line 8(14): y(in), p(lb/in), for Loess
  0.3510000E+01  0.4037226E+04                                                                          Line 8(15): y(in), p(lb/in), for Loess
  0.4680000E+01  0.4070049E+04                                                                          Line 8(16): y(in), p(lb/in), for Loess
  0.5850000E+01  0.4090000E+04                                                                          Line 8(17): y(in), p(lb/in), for Loess
  0.2400000E+03   17                                                                                    Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for weak rock
  0.1293333E-03  0.5049883E+04                                                                          Line 8(2): y(in), p(lb/in), for weak rock
  0.3966747E-02  0.1188399E+05                                                                          Line 8(3): y(in), p(lb/in), for weak rock
  0.7804160E-02  0.1407457E+05                                                                          Line 8(4): y(in), p(lb/in), for weak rock
  0.1164157E-01  0.1555452E+05                                                                          Line 8(5): y(in), p(lb/in), for weak rock
  0.1547899E-01  0.1670280E+05                                                                          Line 8(6): y(in), p(lb/in), for weak rock
  0.1931640E-01  0.1765368E+05                                                                          Line 8(7): y(in), p(lb/in), for weak rock
  0.3850347E-01  0.2097629E+05                                                                          Line 8(8): y(in), p(lb/in), for weak rock
  0.5769053E-01  0.2320758E+05                                                                          Line 8(9): y(in), p(lb/in), for weak rock
  0.7687760E-01  0.2493467E+05                                                                          Line 8(10): y(in), p(lb/in), for weak rock
  0.9606467E-01  0.2636299E+05                                                                          Line 8(11): y(in), p(lb/in), for weak rock
  0.1152517E+00  0.2759088E+05                                                                          Line 8(12): y(in), p(lb/in), for weak rock
  0.1344388E+00  0.2867378E+05                                                                          Line 8(13): y(in), p(lb/in), for weak rock
  0.1536259E+00  0.2964625E+05                                                                          Line 8(14): y(in), p(lb/in), for weak rock
  0.1728129E+00  0.3053148E+05                                                                          Line 8(15): y(in), p(lb/in), for weak rock
  0.1920000E+00  0.3134578E+05                                                                          Line 8(16): y(in), p(lb/in), for weak rock
  0.2400000E+00  0.3134578E+05                                                                          Line 8(17): y(in), p(lb/in), for weak rock
  0.3600000E+03   17                                                                                    Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for vuggy limestone rock
  0.9600000E-02  0.1440000E+05                                                                          Line 8(2): y(in), p(lb/in), for vuggy limestone rock
  0.1280000E-01  0.1464000E+05                                                                          Line 8(3): y(in), p(lb/in), for vuggy limestone rock
  0.1600000E-01  0.1488000E+05                                                                          Line 8(4): y(in), p(lb/in), for vuggy limestone rock
  0.1920000E-01  0.1512000E+05                                                                          Line 8(5): y(in), p(lb/in), for vuggy limestone rock
  0.2240000E-01  0.1536000E+05                                                                          Line 8(6): y(in), p(lb/in), for vuggy limestone rock
  0.2560000E-01  0.1560000E+05                                                                          Line 8(7): y(in), p(lb/in), for vuggy limestone rock
  0.2880000E-01  0.1584000E+05                                                                          Line 8(8): y(in), p(lb/in), for vuggy limestone rock
  0.3200000E-01  0.1608000E+05                                                                          Line 8(9): y(in), p(lb/in), for vuggy limestone rock
  0.3520000E-01  0.1632000E+05                                                                          Line 8(10): y(in), p(lb/in), for vuggy limestone rock
  0.3840000E-01  0.1656000E+05                                                                          Line 8(11): y(in), p(lb/in), for vuggy limestone rock
  0.4160000E-01  0.1680000E+05                                                                          Line 8(12): y(in), p(lb/in), for vuggy limestone rock
  0.4480000E-01  0.1704000E+05                                                                          Line 8(13): y(in), p(lb/in), for vuggy limestone rock
  0.4800000E-01  0.1728000E+05                                                                          Line 8(14): y(in), p(lb/in), for vuggy limestone rock
  0.5120000E-01  0.1752000E+05                                                                          Line 8(15): y(in), p(lb/in), for vuggy limestone rock
  0.5440000E-01  0.1776000E+05                                                                          Line 8(16): y(in), p(lb/in), for vuggy limestone rock
  0.5760000E-01  0.1800000E+05                                                                          Line 8(17): y(in), p(lb/in), for vuggy limestone rock
  0.6000000E+03   17                                                                                    Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 5
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y (in), p (lb/in), for Massive Rock
  0.8831978E-02  0.2768942E+04                                                                          Line 8(2): y (in), p (lb/in), for Massive Rock
  0.1987195E-01  0.5537883E+04                                                                          Line 8(3): y (in), p (lb/in), for Massive Rock
  0.3406620E-01  0.8306825E+04                                                                          Line 8(4): y (in), p (lb/in), for Massive Rock
  0.5299187E-01  0.1107577E+05                                                                          Line 8(5): y (in), p (lb/in), for Massive Rock
  0.7948780E-01  0.1384471E+05                                                                          Line 8(6): y (in), p (lb/in), for Massive Rock
  0.1192317E+00  0.1661365E+05                                                                          Line 8(7): y (in), p (lb/in), for Massive Rock
  0.1854715E+00  0.1938259E+05                                                                          Line 8(8): y (in), p (lb/in), for Massive Rock
  0.3179512E+00  0.2215153E+05                                                                          Line 8(9): y (in), p (lb/in), for Massive Rock
  0.4504309E+00  0.2353600E+05                                                                          Line 8(10): y (in), p (lb/in), for Massive Rock
  0.7153902E+00  0.2492047E+05                                                                          Line 8(11): y (in), p (lb/in), for Massive Rock
  0.1245309E+01  0.2602805E+05                                                                          Line 8(12): y (in), p (lb/in), for Massive Rock
  0.2191594E+01  0.2672029E+05                                                                          Line 8(13): y (in), p (lb/in), for Massive Rock
  0.3894902E+01  0.2713563E+05                                                                          Line 8(14): y (in), p (lb/in), for Massive Rock
  0.6279536E+01  0.2734330E+05                                                                          Line 8(15): y (in), p (lb/in), for Massive Rock
  0.7869292E+01  0.2741252E+05                                                                          Line 8(16): y (in), p (lb/in), for Massive Rock
  0.9443150E+01  0.2745828E+05                                                                          Line 8(17): y (in), p (lb/in), for Massive Rock
  0.8400000E+03   17                                                                                    Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 6
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for Piedmont residual soil
  0.2400000E-01  0.2745600E+03                                                                          Line 8(2): y(in), p(lb/in), for Piedmont residual soil
  0.8657143E-01  0.7156200E+03                                                                          Line 8(3): y(in), p(lb/in), for Piedmont residual soil
  0.1491429E+00  0.1032160E+04                                                                          Line 8(4): y(in), p(lb/in), for Piedmont residual soil
  0.2117143E+00  0.1281705E+04                                                                          Line 8(5): y(in), p(lb/in), for Piedmont residual soil
  0.2742857E+00  0.1484811E+04                                                                          Line 8(6): y(in), p(lb/in), for Piedmont residual soil
  0.3368571E+00  0.1652292E+04                                                                          Line 8(7): y(in), p(lb/in), for Piedmont residual soil
  0.3994286E+00  0.1790852E+04                                                                          Line 8(8): y(in), p(lb/in), for Piedmont residual soil
  0.4620000E+00  0.1905063E+04                                                                          Line 8(9): y(in), p(lb/in), for Piedmont residual soil
  0.5245714E+00  0.1998246E+04                                                                          Line 8(10): y(in), p(lb/in), for Piedmont residual soil
  0.5871429E+00  0.2072920E+04                                                                          Line 8(11): y(in), p(lb/in), for Piedmont residual soil
  0.6497143E+00  0.2131066E+04                                                                          Line 8(12): y(in), p(lb/in), for Piedmont residual soil
  0.7122857E+00  0.2174282E+04                                                                          Line 8(13): y(in), p(lb/in), for Piedmont residual soil
  0.7748571E+00  0.2203883E+04                                                                          Line 8(14): y(in), p(lb/in), for Piedmont residual soil
  0.8374286E+00  0.2220969E+04                                                                          Line 8(15): y(in), p(lb/in), for Piedmont residual soil
  0.9000000E+00  0.2227238E+04                                                                          Line 8(16): y(in), p(lb/in), for Piedmont residual soil
  0.9450000E+00  0.2227238E+04                                                                          Line 8(17): y(in), p(lb/in), for Piedmont residual soil
    1  161    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.6770673E-01 -0.1139844E-06  0.2000000E+05  0.0000000E+00  0.7392100E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.6190025E-01  0.1200000E+06  0.1962117E+05 -0.1262765E+03  0.7392100E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.5615222E-01  0.2354540E+06  0.1863766E+05 -0.2015616E+03  0.7392100E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.5051885E-01  0.3436519E+06  0.1726867E+05 -0.2547685E+03  0.7392100E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.4505284E-01  0.4426780E+06  0.1550620E+05 -0.3327198E+03  0.7392100E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.3980242E-01  0.5297263E+06  0.1329009E+05 -0.4059847E+03  0.7392100E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3480999E-01  0.6021591E+06  0.1079391E+05 -0.4260742E+03  0.7392100E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.3011080E-01  0.6592532E+06  0.8225741E+04 -0.4299822E+03  0.7392100E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.2573268E-01  0.7008680E+06  0.5675922E+04 -0.4199573E+03  0.7392100E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2169588E-01  0.7273643E+06  0.3221041E+04 -0.3983364E+03  0.7392100E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1801332E-01  0.7395205E+06  0.9236169E+03 -0.3674717E+03  0.7392100E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1469090E-01  0.7384477E+06 -0.1167790E+04 -0.3296639E+03  0.7392100E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1172812E-01  0.7255070E+06 -0.3018094E+04 -0.2871043E+03  0.7392100E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.9118660E-02  0.7022305E+06 -0.4604888E+04 -0.2418269E+03  0.7392100E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.6851192E-02  0.6702483E+06 -0.5917379E+04 -0.1956701E+03  0.7392100E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4910140E-02  0.6312220E+06 -0.6955140E+04 -0.1502503E+03  0.7392100E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.3276497E-02  0.5867867E+06 -0.7725925E+04 -0.1066779E+03  0.7392100E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1928622E-02  0.5385109E+06 -0.8238163E+04 -0.6406822E+02  0.7392100E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.8430059E-03  0.4879287E+06 -0.8515888E+04 -0.2850665E+02  0.7392100E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03 -0.4985881E-05  0.4363202E+06 -0.8600894E+04  0.1712348E+00  0.7392100E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03 -0.6404870E-03  0.3847180E+06 -0.8534281E+04  0.2203319E+02  0.7392100E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03 -0.1088628E-02  0.3339089E+06 -0.8355453E+04  0.3757610E+02  0.7392100E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03 -0.1374153E-02  0.2844525E+06 -0.8099739E+04  0.4766178E+02  0.7392100E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03 -0.1521148E-02  0.2367120E+06 -0.7797509E+04  0.5308171E+02  0.7392100E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.1552863E-02  0.1908824E+06 -0.7474542E+04  0.5457381E+02  0.7392100E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03 -0.1491617E-02  0.1470175E+06 -0.7152310E+04  0.5283675E+02  0.7392100E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03 -0.1358772E-02  0.1050547E+06 -0.6848174E+04  0.4854204E+02  0.7392100E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03 -0.1174765E-02  0.6483942E+05 -0.6575514E+04  0.4234471E+02  0.7392100E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03 -0.9591806E-03  0.2614855E+05 -0.6343802E+04  0.3489249E+02  0.7392100E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03 -0.7308618E-03 -0.1128620E+05 -0.6158623E+04  0.2683376E+02  0.7392100E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.5080395E-03 -0.4775493E+05 -0.6021649E+04  0.1882421E+02  0.7392100E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.3084742E-03 -0.8354599E+05 -0.5930581E+04  0.1153179E+02  0.7392100E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.1495963E-03 -0.1189219E+06 -0.1883990E+04  0.1337332E+04  0.7392100E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.4863411E-04 -0.1061539E+06  0.4089582E+04  0.6538586E+03  0.7392100E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.6304601E-06 -0.6984692E+05  0.6019109E+04 -0.1068280E+02  0.7392100E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.1587913E-04 -0.3392456E+05  0.5010495E+04 -0.3255222E+03  0.7392100E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1460633E-04 -0.9720988E+04  0.2977404E+04 -0.3521748E+03  0.7392100E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.8599339E-05  0.1804289E+04  0.1204268E+04 -0.2388705E+03  0.7392100E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.3471051E-05  0.4730226E+04  0.1596420E+03 -0.1093381E+03  0.7392100E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.6464138E-06  0.3719992E+04 -0.2367845E+03 -0.2280404E+02  0.7392100E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.3665636E-06  0.1888812E+04 -0.2621865E+03  0.1433671E+02  0.7392100E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.4596772E-06  0.5737542E+03 -0.1598780E+03  0.1976612E+02  0.7392100E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.2733689E-06 -0.2972371E+02 -0.6208020E+02  0.1283315E+02  0.7392100E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1015362E-06 -0.1712082E+03 -0.8062634E+01  0.5172705E+01  0.7392100E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.1308299E-07 -0.1264753E+03  0.9614172E+01  0.7195643E+00  0.7392100E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1377592E-07 -0.5583814E+02  0.9482619E+01 -0.7634154E+00  0.7392100E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.1344129E-07 -0.1268390E+02  0.4940956E+01 -0.7504721E+00  0.7392100E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.6929526E-08  0.3453341E+01  0.1520183E+01 -0.3897858E+00  0.7392100E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.2099560E-08  0.5558292E+01 -0.6100013E-02 -0.1189751E+00  0.7392100E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.2348228E-10  0.3380141E+01 -0.3590038E+00  0.1340447E-02  0.7392100E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.5003739E-09  0.1250246E+01 -0.2686680E+00  0.2877150E-01  0.7392100E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.3683877E-09  0.1561253E+00 -0.1183461E+00  0.2133579E-01  0.7392100E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.1603674E-09 -0.1699073E+00 -0.2627449E-01  0.9354762E-02  0.7392100E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.3509297E-10 -0.1591685E+00  0.7974938E-02  0.2061712E-02  0.7392100E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.1266534E-10 -0.7420804E-01  0.1191198E-01 -0.7493661E-03  0.7392100E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.2428387E-10 -0.1622477E-01  0.5323136E-02 -0.1446914E-02  0.7392100E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.2800083E-10 -0.1033040E-01  0.8941922E-03 -0.2940087E-04  0.7392100E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.2668681E-10 -0.5494465E-02  0.6858990E-03 -0.4003022E-04  0.7392100E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2269696E-10 -0.2099615E-02  0.4636720E-03 -0.3404544E-04  0.7392100E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.1768458E-10  0.6959936E-04  0.2819551E-03 -0.2652687E-04  0.7392100E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.1270610E-10  0.1283846E-02  0.1451970E-03 -0.1905914E-04  0.7392100E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.8352853E-11  0.1811964E-02  0.5043177E-04 -0.1252928E-04  0.7392100E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.4882049E-11  0.1889027E-02 -0.9125293E-05 -0.7323073E-05  0.7392100E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.2331213E-11  0.1702460E-02 -0.4158497E-04 -0.3496819E-05  0.7392100E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.6094856E-12  0.1390008E-02 -0.5481811E-04 -0.9142285E-06  0.7392100E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.4352987E-12  0.1044643E-02 -0.5560195E-04  0.6529481E-06  0.7392100E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.9713353E-12  0.7227843E-03 -0.4927210E-04  0.1457003E-05  0.7392100E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1155371E-11  0.4533778E-03 -0.3970192E-04  0.1733057E-05  0.7392100E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1118609E-11  0.2463613E-03 -0.2946901E-04  0.1677914E-05  0.7392100E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.9618680E-12  0.9974968E-04 -0.2010686E-04  0.1442802E-05  0.7392100E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.7565479E-12  0.5078958E-05 -0.1237399E-04  0.1134822E-05  0.7392100E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.5487543E-12 -0.4873817E-04 -0.6500128E-05  0.8231314E-06  0.7392100E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.3646965E-12 -0.7292257E-04 -0.2389599E-05  0.5470447E-06  0.7392100E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.2161524E-12 -0.7741337E-04  0.2242204E-06  0.3242286E-06  0.7392100E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.1053092E-12 -0.7023193E-04  0.1670798E-05  0.1579637E-06  0.7392100E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.2866932E-13 -0.5736380E-04  0.2273701E-05  0.4300398E-07  0.7392100E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.2003399E-13 -0.4294752E-04  0.2312560E-05 -0.3005098E-07  0.7392100E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.4782158E-13 -0.2961308E-04  0.2007210E-05 -0.7173237E-07  0.7392100E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.6118741E-13 -0.1886100E-04  0.1516669E-05 -0.9178111E-07  0.7392100E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.6536781E-13 -0.1141305E-04  0.9471708E-06 -0.9805171E-07  0.7392100E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.6398998E-13 -0.7494956E-05  0.5861433E-06 -0.2229078E-07  0.7392100E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.5896206E-13 -0.4379330E-05  0.4576530E-06 -0.2053932E-07  0.7392100E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.5180138E-13 -0.2003120E-05  0.3419003E-06 -0.1804491E-07  0.7392100E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.4366517E-13 -0.2765267E-06  0.2421335E-06 -0.1521068E-07  0.7392100E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.3539429E-13  0.9024824E-06  0.1595129E-06 -0.1232953E-07  0.7392100E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.2756292E-13  0.1637628E-05  0.9371987E-07 -0.9601489E-08  0.7392100E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.2052909E-13  0.2027121E-05  0.4346160E-07 -0.7151267E-08  0.7392100E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1448248E-13  0.2159168E-05  0.6872974E-08 -0.5044942E-08  0.7392100E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.9487395E-14  0.2109597E-05 -0.1817660E-07 -0.3304915E-08  0.7392100E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.5519699E-14  0.1941049E-05 -0.3385967E-07 -0.1922776E-08  0.7392100E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.2497306E-14  0.1703281E-05 -0.4223779E-07 -0.8699314E-09  0.7392100E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.3044211E-15  0.1434195E-05 -0.4516572E-07 -0.1060445E-09  0.7392100E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1190001E-14  0.1161292E-05 -0.4424025E-07  0.4145345E-09  0.7392100E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.2118867E-14  0.9033120E-06 -0.4078234E-07  0.7381031E-09  0.7392100E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.2607814E-14  0.6719039E-06 -0.3584275E-07  0.9084268E-09  0.7392100E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.2769540E-14  0.4731991E-06 -0.3022318E-07  0.9647636E-09  0.7392100E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.2700814E-14  0.3092258E-06 -0.2450641E-07  0.9408232E-09  0.7392100E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.2481494E-14  0.1791221E-06 -0.1909068E-07  0.8644234E-09  0.7392100E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.2174940E-14  0.8013766E-07 -0.1422450E-07  0.7576359E-09  0.7392100E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1829358E-14  0.8428119E-08 -0.1003983E-07  0.6372533E-09  0.7392100E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.1479672E-14 -0.4034030E-07 -0.6581747E-08  0.5154409E-09  0.7392100E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.1149632E-14 -0.7055285E-07 -0.3834008E-08  0.4004721E-09  0.7392100E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.8539518E-15 -0.8634840E-07 -0.1740175E-08  0.2974724E-09  0.7392100E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.6003236E-15 -0.9143494E-07 -0.2203930E-09  0.2091215E-09  0.7392100E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.3912249E-15 -0.8899311E-07  0.8158188E-09  0.1362824E-09  0.7392100E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.2254663E-15 -0.8164512E-07  0.1460288E-08  0.7854075E-10  0.7392100E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.9946948E-16 -0.7146965E-07  0.1799860E-08  0.3465000E-10  0.7392100E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.8278813E-17 -0.6004679E-07  0.1912462E-08  0.2883908E-11  0.7392100E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.5366869E-16 -0.4852011E-07  0.1865028E-08 -0.1869538E-10  0.7392100E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.9198658E-16 -0.3766646E-07  0.1712812E-08 -0.3204334E-10  0.7392100E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.1119607E-15 -0.2796637E-07  0.1499678E-08 -0.3900127E-10  0.7392100E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.1183150E-15 -0.1967033E-07  0.1259030E-08 -0.4121478E-10  0.7392100E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.1150897E-15 -0.1285801E-07  0.1015111E-08 -0.4009126E-10  0.7392100E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.1056024E-15 -0.7488988E-08  0.7844785E-09 -0.3678640E-10  0.7392100E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.9246804E-16 -0.3444273E-08  0.5774862E-09 -0.3221106E-10  0.7392100E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03  0.7765624E-16 -0.5591546E-09  0.3996988E-09 -0.2705140E-10  0.7392100E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03  0.6257214E-16  0.1352113E-08  0.2531540E-09 -0.2179688E-10  0.7392100E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03  0.4814653E-16  0.2478693E-08  0.1374481E-09 -0.1677175E-10  0.7392100E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03  0.3492805E-16  0.3001490E-08  0.5063150E-10 -0.1216712E-10  0.7392100E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03  0.2317132E-16  0.3086271E-08 -0.1008489E-10 -0.8071682E-11  0.7392100E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.1291762E-16  0.2880471E-08 -0.3470917E-10 -0.1364101E-12  0.7392100E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03  0.4066732E-17  0.2669761E-08 -0.3524777E-10 -0.4312362E-13  0.7392100E+11              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.3483967E-17  0.2457498E-08 -0.3526585E-10  0.3709728E-13  0.7392100E+11              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.9837848E-17  0.2246571E-08 -0.3483900E-10  0.1051863E-12  0.7392100E+11              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.1509764E-16  0.2039430E-08 -0.3403718E-10  0.1620882E-12  0.7392100E+11              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.1936421E-16  0.1838125E-08 -0.3292467E-10  0.2087462E-12  0.7392100E+11              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.2273560E-16  0.1644334E-08 -0.3156016E-10  0.2460901E-12  0.7392100E+11              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.2530619E-16  0.1459403E-08 -0.2999681E-10  0.2750277E-12  0.7392100E+11              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.2716604E-16  0.1284372E-08 -0.2828242E-10  0.2964359E-12  0.7392100E+11              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03 -0.2840040E-16  0.1120014E-08 -0.2645965E-10  0.3111548E-12  0.7392100E+11              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03 -0.2908930E-16  0.9668566E-09 -0.2456624E-10  0.3199823E-12  0.7392100E+11              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03 -0.2930734E-16  0.8252189E-09 -0.2263528E-10  0.3236703E-12  0.7392100E+11              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03 -0.2912349E-16  0.6952332E-09 -0.2069550E-10  0.3229212E-12  0.7392100E+11              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03 -0.2860106E-16  0.5768728E-09 -0.1877158E-10  0.3183869E-12  0.7392100E+11              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03 -0.2779768E-16  0.4699743E-09 -0.1688442E-10  0.3106669E-12  0.7392100E+11              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03 -0.2676543E-16  0.3742598E-09 -0.1505149E-10  0.3003081E-12  0.7392100E+11              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03 -0.2555091E-16  0.2893564E-09 -0.1328715E-10  0.2878054E-12  0.7392100E+11              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03 -0.2419547E-16  0.2148139E-09 -0.1160293E-10  0.2736023E-12  0.7392100E+11              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03 -0.2273541E-16  0.1501212E-09 -0.1000785E-10  0.2580924E-12  0.7392100E+11              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03 -0.2120224E-16  0.9471980E-10 -0.8508706E-11  0.2416208E-12  0.7392100E+11              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03 -0.1962295E-16  0.4801673E-10 -0.7110384E-11  0.2244865E-12  0.7392100E+11              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8460000E+03 -0.1802027E-16  0.9395183E-11 -0.5816090E-11  0.2069448E-12  0.7392100E+11              Line 10(142) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8520000E+03 -0.1641302E-16 -0.2177635E-10 -0.4627628E-11  0.1892092E-12  0.7392100E+11              Line 10(143) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8580000E+03 -0.1481637E-16 -0.4613636E-10 -0.3545636E-11  0.1714550E-12  0.7392100E+11              Line 10(144) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+03 -0.1324218E-16 -0.6432398E-10 -0.2569807E-11  0.1538212E-12  0.7392100E+11              Line 10(145) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8700000E+03 -0.1169933E-16 -0.7697404E-10 -0.1699101E-11  0.1364142E-12  0.7392100E+11              Line 10(146) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8760000E+03 -0.1019396E-16 -0.8471319E-10 -0.9319280E-12  0.1193101E-12  0.7392100E+11              Line 10(147) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8820000E+03 -0.8729850E-17 -0.8815718E-10 -0.2663227E-12  0.1025583E-12  0.7392100E+11              Line 10(148) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8880000E+03 -0.7308672E-17 -0.8790907E-10  0.2999037E-12  0.8618385E-13  0.7392100E+11              Line 10(149) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8940000E+03 -0.5930305E-17 -0.8455833E-10  0.7690285E-12  0.7019109E-13  0.7392100E+11              Line 10(150) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+03 -0.4593119E-17 -0.7868072E-10  0.1143301E-11  0.5456625E-13  0.7392100E+11              Line 10(151) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9060000E+03 -0.3294251E-17 -0.7083873E-10  0.1424841E-11  0.3928065E-13  0.7392100E+11              Line 10(152) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9120000E+03 -0.2029882E-17 -0.6158263E-10  0.1615564E-11  0.2429362E-13  0.7392100E+11              Line 10(153) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9180000E+03 -0.7955036E-18 -0.5145196E-10  0.1717112E-11  0.9555589E-14  0.7392100E+11              Line 10(154) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9240000E+03  0.4138170E-18 -0.4097729E-10  0.1730812E-11 -0.4988978E-14  0.7392100E+11              Line 10(155) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9300000E+03  0.1603181E-17 -0.3068222E-10  0.1657649E-11 -0.1939850E-13  0.7392100E+11              Line 10(156) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+03  0.2777603E-17 -0.2108550E-10  0.1498260E-11 -0.3373122E-13  0.7392100E+11              Line 10(157) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9420000E+03  0.3941757E-17 -0.1270310E-10  0.1252940E-11 -0.4804213E-13  0.7392100E+11              Line 10(158) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9480000E+03  0.5099723E-17 -0.6050220E-11  0.9216741E-12 -0.6237981E-13  0.7392100E+11              Line 10(159) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9540000E+03  0.6254743E-17 -0.1643012E-11  0.5041850E-12 -0.7678323E-13  0.7392100E+11              Line 10(160) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+03  0.7408964E-17  0.0000000E+00  0.0000000E+00 -0.9127843E-13  0.7392100E+11              Line 10(161) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.2000000E+05  0.6770673E-01  0.7395205E+06  0.2000000E+05 -0.9677459E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
