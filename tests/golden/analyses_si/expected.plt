    3    2    1
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  112            0.1000000E+04  0.1164951E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  0.4883369E+02  0.9923005E+06  0.4921260E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.9766522E+02  0.9922786E+06  0.9842520E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1464745E+03  0.9921209E+06  0.1476378E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1951145E+03  0.9911819E+06  0.1968504E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.2434609E+03  0.9894249E+06  0.2460630E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.2914716E+03  0.9871171E+06  0.2952756E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.3391315E+03  0.9844503E+06  0.3444882E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.3391315E+03  0.8613940E+06  0.3937008E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.3391315E+03  0.7656836E+06  0.4429134E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.3391315E+03  0.6891152E+06  0.4921260E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.3391315E+03  0.6264684E+06  0.5413386E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.3391315E+03  0.5742627E+06  0.5905512E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3391315E+03  0.5300886E+06  0.6397638E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3391315E+03  0.4922252E+06  0.6889764E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3443405E+03  0.4664666E+06  0.7381890E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3549299E+03  0.4507610E+06  0.7874016E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3653012E+03  0.4366424E+06  0.8366142E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3754941E+03  0.4238911E+06  0.8858268E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3854921E+03  0.4122737E+06  0.9350394E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3953581E+03  0.4016838E+06  0.9842520E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.4051323E+03  0.3920137E+06  0.1033465E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4147635E+03  0.3830907E+06  0.1082677E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.4243238E+03  0.3748809E+06  0.1131890E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.4337907E+03  0.3672761E+06  0.1181102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.4431940E+03  0.3602281E+06  0.1230315E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.4525131E+03  0.3536564E+06  0.1279528E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.4618099E+03  0.3475547E+06  0.1328740E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.4709970E+03  0.3418093E+06  0.1377953E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.4801716E+03  0.3364513E+06  0.1427165E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.4893012E+03  0.3314200E+06  0.1476378E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.4983593E+03  0.3266665E+06  0.1525591E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.5074052E+03  0.3222023E+06  0.1574803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.5164314E+03  0.3179965E+06  0.1624016E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.5253753E+03  0.3139890E+06  0.1673228E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.5343073E+03  0.3102036E+06  0.1722441E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.5432275E+03  0.3066217E+06  0.1771654E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.5521267E+03  0.3032220E+06  0.1820866E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.5609587E+03  0.2999653E+06  0.1870079E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.5697792E+03  0.2968695E+06  0.1919291E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.5873851E+03  0.2911138E+06  0.2017717E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.6048810E+03  0.2858415E+06  0.2116142E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.6222911E+03  0.2809990E+06  0.2214567E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.6396552E+03  0.2765488E+06  0.2312992E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.6569365E+03  0.2724275E+06  0.2411417E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.6741293E+03  0.2685943E+06  0.2509843E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.6912766E+03  0.2650328E+06  0.2608268E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.7083779E+03  0.2617134E+06  0.2706693E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.7254204E+03  0.2586060E+06  0.2805118E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.7423724E+03  0.2556781E+06  0.2903543E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.7592788E+03  0.2529270E+06  0.3001969E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.7761389E+03  0.2503356E+06  0.3100394E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.7929525E+03  0.2478891E+06  0.3198819E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.8097188E+03  0.2455744E+06  0.3297244E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.8264355E+03  0.2433793E+06  0.3395669E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.8430715E+03  0.2412847E+06  0.3494095E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.8596603E+03  0.2392917E+06  0.3592520E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.8762013E+03  0.2373921E+06  0.3690945E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.8926941E+03  0.2355785E+06  0.3789370E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.9082365E+03  0.2336122E+06  0.3887795E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.9218372E+03  0.2312559E+06  0.3986221E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.9348982E+03  0.2288811E+06  0.4084646E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.9477159E+03  0.2265598E+06  0.4183071E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.9575961E+03  0.2236592E+06  0.4281496E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.9649933E+03  0.2203221E+06  0.4379921E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.9719812E+03  0.2170402E+06  0.4478347E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.9789448E+03  0.2138942E+06  0.4576772E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.9858840E+03  0.2108754E+06  0.4675197E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.9927984E+03  0.2079759E+06  0.4773622E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.9996878E+03  0.2051884E+06  0.4872047E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1006536E+04  0.2025030E+06  0.4970473E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1013314E+04  0.1999082E+06  0.5068898E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1020068E+04  0.1974075E+06  0.5167323E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1026798E+04  0.1949957E+06  0.5265748E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1033503E+04  0.1926677E+06  0.5364173E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1039899E+04  0.1903671E+06  0.5462598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1045425E+04  0.1879914E+06  0.5561024E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1049675E+04  0.1854729E+06  0.5659449E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1052762E+04  0.1828387E+06  0.5757874E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1055595E+04  0.1802495E+06  0.5856299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1066597E+04  0.1706555E+06  0.6250000E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1077363E+04  0.1621631E+06  0.6643701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1087626E+04  0.1545493E+06  0.7037402E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1097623E+04  0.1477067E+06  0.7431102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1107377E+04  0.1415214E+06  0.7824803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1116710E+04  0.1358775E+06  0.8218504E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1125744E+04  0.1307150E+06  0.8612205E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1134444E+04  0.1259667E+06  0.9005906E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1141645E+04  0.1214567E+06  0.9399606E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1145810E+04  0.1169993E+06  0.9793307E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1148235E+04  0.1127156E+06  0.1018701E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1150366E+04  0.1087230E+06  0.1058071E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1152416E+04  0.1050094E+06  0.1097441E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1154346E+04  0.1015425E+06  0.1136811E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1156103E+04  0.9829294E+05  0.1176181E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1157708E+04  0.9524138E+05  0.1215551E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1159259E+04  0.9237705E+05  0.1254921E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1160751E+04  0.8968238E+05  0.1294291E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1162174E+04  0.8714162E+05  0.1333661E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1163560E+04  0.8474384E+05  0.1373032E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1164892E+04  0.8247597E+05  0.1412402E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1166144E+04  0.8032561E+05  0.1451772E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1167301E+04  0.7828239E+05  0.1491142E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1168432E+04  0.7634257E+05  0.1530512E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1169501E+04  0.7449613E+05  0.1569882E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1170480E+04  0.7273440E+05  0.1609252E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1171437E+04  0.7105549E+05  0.1648622E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1172371E+04  0.6945360E+05  0.1687992E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1173209E+04  0.6791912E+05  0.1727362E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1173909E+04  0.6644521E+05  0.1766732E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1174589E+04  0.6503448E+05  0.1806102E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1175250E+04  0.6368288E+05  0.1845472E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1175890E+04  0.6238664E+05  0.1884843E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
    0                                                                                                   Line 6 : number of output p-y curves
    2   81    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1215794E-01 -0.1322010E-08  0.1500000E+03 -0.2181818E+02  0.9923005E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1875000E+00  0.1161966E-01  0.2827976E+02  0.1457783E+03 -0.2321338E+02  0.9923005E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+00  0.1108239E-01  0.5574241E+02  0.1412955E+03 -0.2460332E+02  0.9922951E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5625000E+00  0.1054708E-01  0.8233814E+02  0.1365528E+03 -0.2598487E+02  0.9922827E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.1001470E-01  0.1080174E+03  0.1315523E+03 -0.2735468E+02  0.9922332E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9375000E+00  0.9486142E-02  0.1327312E+03  0.1262963E+03 -0.2870909E+02  0.9921536E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+01  0.8962288E-02  0.1564309E+03  0.1207882E+03 -0.3004413E+02  0.9918810E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1312500E+01  0.8443979E-02  0.1790689E+03  0.1150319E+03 -0.3135546E+02  0.9914351E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.7932019E-02  0.2005982E+03  0.1090325E+03 -0.3263828E+02  0.9909396E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1687500E+01  0.7427177E-02  0.2209729E+03  0.1027958E+03 -0.3388726E+02  0.9901457E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1875000E+01  0.6930180E-02  0.2401484E+03  0.9632854E+02 -0.3509643E+02  0.9895225E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2062500E+01  0.6441715E-02  0.2580816E+03  0.8963897E+02 -0.3625902E+02  0.9886299E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01  0.5962427E-02  0.2747308E+03  0.8273650E+02 -0.3736730E+02  0.9878290E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2437500E+01  0.5492917E-02  0.2900565E+03  0.7563216E+02 -0.3841233E+02  0.9871740E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2625000E+01  0.5033737E-02  0.3040215E+03  0.6833879E+02 -0.3938363E+02  0.9863322E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2812500E+01  0.4585394E-02  0.3165911E+03  0.6087138E+02 -0.4026876E+02  0.9856096E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.4148343E-02  0.3277337E+03  0.5324749E+02 -0.4105272E+02  0.9850162E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3187500E+01  0.3722989E-02  0.3374213E+03  0.4548782E+02 -0.4171707E+02  0.9845326E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3375000E+01  0.3309684E-02  0.3456303E+03  0.3761697E+02 -0.4223873E+02  0.4644412E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3562500E+01  0.2922541E-02  0.3523281E+03  0.2965814E+02 -0.4265544E+02  0.4544334E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01  0.2562656E-02  0.3574991E+03  0.2163132E+02 -0.4296397E+02  0.4470999E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3937500E+01  0.2230882E-02  0.3611315E+03  0.1355693E+02 -0.4316288E+02  0.4421123E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4125000E+01  0.1927824E-02  0.3632178E+03  0.4531692E+01 -0.5310630E+02  0.4393418E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4312500E+01  0.1653831E-02  0.3634080E+03 -0.5341808E+01 -0.5221104E+02  0.4390925E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.1408935E-02  0.3617335E+03 -0.1498720E+02 -0.5067319E+02  0.4413062E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4687500E+01  0.1192856E-02  0.3582488E+03 -0.2429202E+02 -0.4857816E+02  0.4460534E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4875000E+01  0.1005012E-02  0.3530279E+03 -0.3317104E+02 -0.4613138E+02  0.4534346E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5062500E+01  0.8445405E-03  0.3461579E+03 -0.4173887E+02 -0.4525881E+02  0.4636240E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5250000E+01  0.7103175E-03  0.3376706E+03 -0.5013264E+02 -0.4427479E+02  0.9845196E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5437500E+01  0.5881523E-03  0.3276146E+03 -0.5829284E+02 -0.4276733E+02  0.9850220E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5625000E+01  0.4776800E-03  0.3160434E+03 -0.6611888E+02 -0.4071045E+02  0.9856395E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5812500E+01  0.3784804E-03  0.3030297E+03 -0.7350471E+02 -0.3807168E+02  0.9863914E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.2900812E-03  0.2886667E+03 -0.8033689E+02 -0.3480495E+02  0.9872303E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6187500E+01  0.2119617E-03  0.2730699E+03 -0.8642240E+02 -0.3010707E+02  0.9879042E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6375000E+01  0.1435599E-03  0.2564048E+03 -0.9121819E+02 -0.2104805E+02  0.9887161E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6562500E+01  0.8427516E-04  0.2389907E+03 -0.9438596E+02 -0.1274157E+02  0.9895571E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6750000E+01  0.3348112E-04  0.2211202E+03 -0.9606941E+02 -0.5215191E+01  0.9901403E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6937500E+01 -0.9461750E-05  0.2030584E+03 -0.9641611E+02  0.1517098E+01  0.9908350E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7125000E+01 -0.4519982E-04  0.1850428E+03 -0.9557505E+02  0.7454133E+01  0.9913356E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7312500E+01 -0.7437561E-04  0.1672827E+03 -0.9369442E+02  0.1260593E+02  0.9916520E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01 -0.9762087E-04  0.1499598E+03 -0.9091958E+02  0.1699239E+02  0.9920332E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7687500E+01 -0.1155518E-03  0.1332290E+03 -0.8739134E+02  0.2064218E+02  0.9921523E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7875000E+01 -0.1287618E-03  0.1172192E+03 -0.8324447E+02  0.2359110E+02  0.9921996E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8062500E+01 -0.1378184E-03  0.1020346E+03 -0.7860647E+02  0.2588093E+02  0.9922583E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8250000E+01 -0.1432599E-03  0.8775629E+02 -0.7359655E+02  0.2755820E+02  0.9922811E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8437500E+01 -0.1455922E-03  0.7444369E+02 -0.6832488E+02  0.2867294E+02  0.9922854E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8625000E+01 -0.1452870E-03  0.6213649E+02 -0.6289202E+02  0.2927752E+02  0.9922911E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8812500E+01 -0.1427803E-03  0.5085637E+02 -0.5738860E+02  0.2942561E+02  0.9922988E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.1384719E-03  0.4060895E+02 -0.5189515E+02  0.2917119E+02  0.9923005E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9187500E+01 -0.1327247E-03  0.3138563E+02 -0.4648213E+02  0.2856767E+02  0.9923005E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9375000E+01 -0.1258655E-03  0.2316554E+02 -0.4121012E+02  0.2766714E+02  0.9923005E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9562500E+01 -0.1181856E-03  0.1591730E+02 -0.3613010E+02  0.2651968E+02  0.9923005E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9750000E+01 -0.1099418E-03  0.9600829E+01 -0.3128393E+02  0.2517284E+02  0.9923005E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9937500E+01 -0.1013578E-03  0.4168999E+01 -0.2670481E+02  0.2367112E+02  0.9923005E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1012500E+02 -0.9262615E-04 -0.4307903E+00 -0.2241792E+02  0.2205569E+02  0.9923005E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1031250E+02 -0.8390973E-04 -0.4255169E+01 -0.1844107E+02  0.2036406E+02  0.9923005E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02 -0.7534408E-04 -0.7363474E+01 -0.1478538E+02  0.1862996E+02  0.9923005E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1068750E+02 -0.6703930E-04 -0.9816558E+01 -0.1145602E+02  0.1688319E+02  0.9923005E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1087500E+02 -0.5908232E-04 -0.1167574E+02 -0.8452949E+01  0.1514960E+02  0.9923005E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1106250E+02 -0.5153899E-04 -0.1300191E+02 -0.5771628E+01  0.1345117E+02  0.9923005E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+02 -0.4445631E-04 -0.1385473E+02 -0.3403764E+01  0.1180605E+02  0.9923005E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1143750E+02 -0.3786449E-04 -0.1429200E+02 -0.1338005E+01  0.1022872E+02  0.9923005E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1162500E+02 -0.3177903E-04 -0.1436916E+02  0.4393919E+00  0.8730179E+01  0.9923005E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1181250E+02 -0.2620264E-04 -0.1413889E+02  0.1943922E+01  0.7318139E+01  0.9923005E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2112719E-04 -0.1365084E+02  0.3192241E+01  0.5997272E+01  0.9923005E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1218750E+02 -0.1653537E-04 -0.1295147E+02  0.4201623E+01  0.4769464E+01  0.9923005E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1237500E+02 -0.1240241E-04 -0.1208396E+02  0.4989456E+01  0.3634093E+01  0.9923005E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1256250E+02 -0.8697569E-05 -0.1108826E+02  0.5572807E+01  0.2588311E+01  0.9923005E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1275000E+02 -0.5385578E-05 -0.1000117E+02  0.5968023E+01  0.1627334E+01  0.9923005E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1293750E+02 -0.2427917E-05 -0.8856519E+01  0.6190405E+01  0.7447397E+00  0.9923005E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1312500E+02  0.2159647E-06 -0.7685371E+01  0.6253921E+01 -0.6723309E-01  0.9923005E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1331250E+02  0.2587562E-05 -0.6516314E+01  0.6170988E+01 -0.8173851E+00  0.9923005E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02  0.4728292E-05 -0.5375763E+01  0.5952304E+01 -0.1515253E+01  0.9923005E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368750E+02  0.6678564E-05 -0.4288291E+01  0.5606736E+01 -0.2170801E+01  0.9923005E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1387500E+02  0.8476906E-05 -0.3276985E+01  0.5141275E+01 -0.2794116E+01  0.9923005E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1406250E+02  0.1015915E-04 -0.2363794E+01  0.4561037E+01 -0.3395087E+01  0.9923005E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1425000E+02  0.1175764E-04 -0.1569877E+01  0.3869334E+01 -0.3983079E+01  0.9923005E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1443750E+02  0.1330052E-04 -0.9159347E+00  0.3067802E+01 -0.4566601E+01  0.9923005E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1462500E+02  0.1481094E-04 -0.4225046E+00  0.2156594E+01 -0.5152951E+01  0.9923005E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1481250E+02  0.1630640E-04 -0.1102179E+00  0.1134644E+01 -0.5747844E+01  0.9923005E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1779795E-04  0.0000000E+00  0.0000000E+00 -0.6355027E+01  0.9923005E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
   15                                                                                                   Line 11a: Num. points on Ytop vs. pile length curve for load case 1
  0.1500000E+02  0.1215794E-01  0.3634080E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1425000E+02  0.1223681E-01  0.3627752E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1350000E+02  0.1214925E-01  0.3634300E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1275000E+02  0.1221025E-01  0.3630802E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1200000E+02  0.1221440E-01  0.3631424E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1125000E+02  0.1218028E-01  0.3632451E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.1050000E+02  0.1225719E-01  0.3627543E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.9750000E+01  0.1232011E-01  0.3616472E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.9000000E+01  0.1243201E-01  0.3595540E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.8249999E+01  0.1330911E-01  0.3508276E+03  0.1500000E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.7500000E+01  0.1611532E-01  0.3314259E+03 -0.1556915E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.6750000E+01  0.2651402E-01  0.2983919E+03 -0.1636852E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.6000000E+01  0.5413501E-01  0.2661519E+03 -0.1743985E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.5249999E+01  0.1821745E+00  0.2645237E+03 -0.2282310E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.3000000E+01 -0.1385397E+00  0.6774258E+02  0.1939042E+03                                            Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)
  0.0000000E+00  0.6718499E-02 -0.1347809E+03  0.1500000E+03 -0.1790484E+02  0.9921483E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1875000E+00  0.6463397E-02 -0.1067155E+03  0.1465316E+03 -0.1909159E+02  0.9921483E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+00  0.6204513E-02 -0.7931758E+02  0.1428406E+03 -0.2027839E+02  0.9922837E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5625000E+00  0.5942820E-02 -0.5262972E+02  0.1389274E+03 -0.2146294E+02  0.9922974E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.5679261E-02 -0.2669455E+02  0.1347925E+03 -0.2264288E+02  0.9923005E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9375000E+00  0.5414757E-02 -0.1554477E+01  0.1304370E+03 -0.2381578E+02  0.9923005E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+01  0.5150198E-02  0.2274838E+02  0.1258625E+03 -0.2497913E+02  0.9923005E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1312500E+01  0.4886445E-02  0.4617226E+02  0.1210709E+03 -0.2613033E+02  0.9923005E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.4624327E-02  0.6867585E+02  0.1160650E+03 -0.2726668E+02  0.9922878E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1687500E+01  0.4364643E-02  0.9021842E+02  0.1108476E+03 -0.2838542E+02  0.9922804E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1875000E+01  0.4108155E-02  0.1107599E+03  0.1054224E+03 -0.2948365E+02  0.9922226E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2062500E+01  0.3855592E-02  0.1302609E+03  0.9979342E+02 -0.3055840E+02  0.9921602E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01  0.3607644E-02  0.1486829E+03  0.9396546E+02 -0.3160655E+02  0.9920649E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2437500E+01  0.3364965E-02  0.1659885E+03  0.8794376E+02 -0.3262487E+02  0.9916778E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2625000E+01  0.3128171E-02  0.1821413E+03  0.8173424E+02 -0.3361001E+02  0.9913831E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2812500E+01  0.2897836E-02  0.1971060E+03  0.7534345E+02 -0.3455845E+02  0.9910923E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2674492E-02  0.2108488E+03  0.6877861E+02 -0.3546652E+02  0.9905209E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3187500E+01  0.2458632E-02  0.2233372E+03  0.6204765E+02 -0.3633035E+02  0.9900631E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3375000E+01  0.2250703E-02  0.2345404E+03  0.5515925E+02 -0.3714589E+02  0.9896942E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3562500E+01  0.2051105E-02  0.2444294E+03  0.4812287E+02 -0.3790884E+02  0.9893693E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01  0.1860193E-02  0.2529770E+03  0.4094880E+02 -0.3861462E+02  0.9888970E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3937500E+01  0.1678274E-02  0.2601581E+03  0.3364821E+02 -0.3925833E+02  0.9885245E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4125000E+01  0.1505607E-02  0.2659497E+03  0.2563977E+02 -0.4616500E+02  0.9882389E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4312500E+01  0.1342402E-02  0.2701089E+03  0.1697187E+02 -0.4629262E+02  0.9880415E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.1188807E-02  0.2726309E+03  0.8332140E+01 -0.4586453E+02  0.9879248E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4687500E+01  0.1044915E-02  0.2735309E+03 -0.1755026E+00 -0.4488366E+02  0.9878837E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4875000E+01  0.9107565E-03  0.2728432E+03 -0.8456998E+01 -0.4345230E+02  0.9879151E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5062500E+01  0.7863077E-03  0.2706181E+03 -0.1659350E+02 -0.4333703E+02  0.9880179E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5250000E+01  0.6714881E-03  0.2668599E+03 -0.2466784E+02 -0.4278927E+02  0.9881954E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5437500E+01  0.5661624E-03  0.2615878E+03 -0.3259716E+02 -0.4179018E+02  0.9884530E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5625000E+01  0.4701406E-03  0.2548373E+03 -0.4029508E+02 -0.4032093E+02  0.9887987E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5812500E+01  0.3831794E-03  0.2466602E+03 -0.4767149E+02 -0.3836083E+02  0.9892432E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.3049841E-03  0.2371256E+03 -0.5463194E+02 -0.3588397E+02  0.9896143E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6187500E+01  0.2352128E-03  0.2263211E+03 -0.6107607E+02 -0.3285342E+02  0.9899615E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6375000E+01  0.1734787E-03  0.2143536E+03 -0.6654057E+02 -0.2543461E+02  0.9903873E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6562500E+01  0.1193537E-03  0.2014843E+03 -0.7061680E+02 -0.1804510E+02  0.9909021E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6750000E+01  0.7237715E-04  0.1879734E+03 -0.7336545E+02 -0.1127383E+02  0.9912894E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6937500E+01  0.3206709E-04  0.1740595E+03 -0.7490440E+02 -0.5141641E+01  0.9915239E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7125000E+01 -0.2071371E-05  0.1599587E+03 -0.7535440E+02  0.3416005E+00  0.9918034E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7312500E+01 -0.3053981E-04  0.1458642E+03 -0.7483711E+02  0.5176196E+01  0.9921222E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01 -0.5383949E-04  0.1319466E+03 -0.7347325E+02  0.9371577E+01  0.9921557E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7687500E+01 -0.7246375E-04  0.1183537E+03 -0.7138108E+02  0.1294493E+02  0.9921959E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7875000E+01 -0.8689441E-04  0.1052117E+03 -0.6867496E+02  0.1592037E+02  0.9922447E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8062500E+01 -0.9759731E-04  0.9262572E+02 -0.6546419E+02  0.1832781E+02  0.9922798E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8250000E+01 -0.1050185E-03  0.8068077E+02 -0.6185203E+02  0.2020190E+02  0.9922832E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8437500E+01 -0.1095812E-03  0.6944319E+02 -0.5793489E+02  0.2158093E+02  0.9922875E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8625000E+01 -0.1116836E-03  0.5896185E+02 -0.5380175E+02  0.2250592E+02  0.9922930E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8812500E+01 -0.1116969E-03  0.4926965E+02 -0.4953373E+02  0.2301964E+02  0.9923002E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.1099647E-03  0.4038499E+02 -0.4520385E+02  0.2316574E+02  0.9923005E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9187500E+01 -0.1068018E-03  0.3231331E+02 -0.4087694E+02  0.2298802E+02  0.9923005E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9375000E+01 -0.1024939E-03  0.2504866E+02 -0.3660965E+02  0.2252972E+02  0.9923005E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9562500E+01 -0.9729866E-04  0.1857519E+02 -0.3245066E+02  0.2183286E+02  0.9923005E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9750000E+01 -0.9144528E-04  0.1286862E+02 -0.2844091E+02  0.2093778E+02  0.9923005E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9937500E+01 -0.8513599E-04  0.7897687E+01 -0.2461399E+02  0.1988267E+02  0.9923005E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1012500E+02 -0.7854688E-04  0.3625474E+01 -0.2099657E+02  0.1870320E+02  0.9923005E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1031250E+02 -0.7182933E-04  0.1066725E-01 -0.1760887E+02  0.1743227E+02  0.9923005E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02 -0.6511140E-04 -0.2991287E+01 -0.1446524E+02  0.1609978E+02  0.9923005E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1068750E+02 -0.5849945E-04 -0.5427127E+01 -0.1157471E+02  0.1473251E+02  0.9923005E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1087500E+02 -0.5207978E-04 -0.7344835E+01 -0.8941597E+01  0.1335404E+02  0.9923005E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1106250E+02 -0.4592032E-04 -0.8792805E+01 -0.6566085E+01  0.1198475E+02  0.9923005E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+02 -0.4007239E-04 -0.9819124E+01 -0.4444843E+01  0.1064183E+02  0.9923005E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1143750E+02 -0.3457234E-04 -0.1047097E+02 -0.2571605E+01  0.9339376E+01  0.9923005E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1162500E+02 -0.2944327E-04 -0.1079410E+02 -0.9377404E+00  0.8088511E+01  0.9923005E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1181250E+02 -0.2469662E-04 -0.1083250E+02  0.4672001E+00  0.6897522E+01  0.9923005E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2033376E-04 -0.1062801E+02  0.1654972E+01  0.5772044E+01  0.9923005E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1218750E+02 -0.1634743E-04 -0.1022023E+02  0.2638156E+01  0.4715255E+01  0.9923005E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1237500E+02 -0.1272320E-04 -0.9646316E+01  0.3429720E+01  0.3728090E+01  0.9923005E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1256250E+02 -0.9440729E-05 -0.8940994E+01  0.4042616E+01  0.2809468E+01  0.9923005E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1275000E+02 -0.6475028E-05 -0.8136584E+01  0.4489428E+01  0.1956528E+01  0.9923005E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1293750E+02 -0.3797599E-05 -0.7263101E+01  0.4782059E+01  0.1164876E+01  0.9923005E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1312500E+02 -0.1377495E-05 -0.6348409E+01  0.4931470E+01  0.4288349E+00  0.9923005E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1331250E+02  0.8176920E-06 -0.5418415E+01  0.4947457E+01 -0.2583008E+00  0.9923005E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02  0.2820909E-05 -0.4497311E+01  0.4838491E+01 -0.9040030E+00  0.9923005E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1368750E+02  0.4664791E-05 -0.3607828E+01  0.4611593E+01 -0.1516244E+01  0.9923005E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1387500E+02  0.6380851E-05 -0.2771523E+01  0.4272268E+01 -0.2103225E+01  0.9923005E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1406250E+02  0.7998719E-05 -0.2009062E+01  0.3824488E+01 -0.2673093E+01  0.9923005E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1425000E+02  0.9545408E-05 -0.1340505E+01  0.3270731E+01 -0.3233651E+01  0.9923005E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1443750E+02  0.1104460E-04 -0.7855835E+00  0.2612071E+01 -0.3792055E+01  0.9923005E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1462500E+02  0.1251597E-04 -0.3639488E+00  0.1848332E+01 -0.4354494E+01  0.9923005E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1481250E+02  0.1397444E-04 -0.9538887E-01  0.9782996E+00 -0.4925850E+01  0.9923005E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1542953E-04  0.0000000E+00  0.0000000E+00 -0.5509345E+01  0.9923005E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1500000E+03  0.1215794E-01  0.3634080E+03  0.1500000E+03 -0.2870818E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.1500000E+03  0.6718499E-02  0.2735309E+03  0.1500000E+03 -0.1347809E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
   10                                                                                                   Line 14: Number of stiffness matrix K-values computed
  0.1500000E+02  0.1129848E-04  0.3536333E+06  0.9341694E+06  0.4654987E+06  0.1406380E+07  0.4241682E-04  0.8033730E-11  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.3000000E+02  0.2259696E-04  0.1963717E+06  0.9341694E+06  0.3113565E+06  0.1406380E+07  0.1527715E-03  0.1606746E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4500000E+02  0.3389544E-04  0.1386736E+06  0.9341694E+06  0.2458500E+06  0.1406380E+07  0.3245030E-03  0.2410119E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.6000000E+02  0.4519392E-04  0.1114920E+06  0.9341694E+06  0.2140231E+06  0.1406380E+07  0.5381553E-03  0.3213492E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.7500000E+02  0.5649240E-04  0.9474865E+05  0.9341694E+06  0.1933316E+06  0.1406380E+07  0.7915680E-03  0.4016865E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.9000000E+02  0.6779088E-04  0.8342699E+05  0.9341694E+06  0.1787447E+06  0.1406380E+07  0.1078788E-02  0.4820238E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1050000E+03  0.7908936E-04  0.7529810E+05  0.9341694E+06  0.1679294E+06  0.1406380E+07  0.1394458E-02  0.5623611E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1200000E+03  0.9038784E-04  0.6915519E+05  0.9341694E+06  0.1595208E+06  0.1406380E+07  0.1735228E-02  0.6426984E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1350000E+03  0.1016863E-03  0.6432702E+05  0.9341694E+06  0.1527342E+06  0.1406380E+07  0.2098651E-02  0.7230357E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1500000E+03  0.1129848E-03  0.5380166E+05  0.9341694E+06  0.1242414E+06  0.1406380E+07  0.2788018E-02  0.8033730E-10  Line 15: V, M, K22, K23, K32, K33, ytop, theta
    8    0    0                                                                                         Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type
    1    4  0.2000000E-02  0.6010706E+02  0.1130715E+03  0.6010706E+02  0.3375000E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    2    4  0.8857143E-02  0.1397932E+03  0.3403151E+03  0.1397932E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    3    4  0.1571429E-01  0.1637927E+03  0.3936817E+03  0.1637927E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    4    4  0.2257143E-01  0.1879539E+03  0.4599912E+03  0.1879539E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    5    4  0.2942857E-01  0.2101177E+03  0.5245261E+03  0.2101177E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    6    4  0.3628571E-01  0.2301344E+03  0.5849697E+03  0.2301344E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    7    4  0.4314286E-01  0.2493071E+03  0.6445231E+03  0.2493071E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    8    4  0.5000000E-01  0.2670620E+03  0.7007700E+03  0.2670620E+03  0.4312500E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), Vmax(kN), X Mmax(m), X Vmax(m)
    6  0.1752893E+05  0.3985375E-05  0.4318972E-08                                                      Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept
  0.0000000E+00  0.1281911E-02 -0.2196982E+03  0.1000000E+03                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.3505786E+04  0.1297268E-02 -0.2215877E+03  0.1000000E+03                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.7011572E+04  0.1313064E-02 -0.2235259E+03  0.1000000E+03                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1051736E+05  0.1329321E-02 -0.2255150E+03  0.1000000E+03                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1402314E+05  0.1346061E-02 -0.2275573E+03  0.1000000E+03                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
  0.1752893E+05  0.1363306E-02 -0.2296551E+03  0.1000000E+03                                            Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)
